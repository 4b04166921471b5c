#pragma once
// The browser backend: builds WebServices from what the engine settled at start-up. The page's
// program passes Factory() to the engine (app/main.cpp in the browser build). Without --bucket
// downloads come from the "bucket/" folder served beside the page (TILVANE_WEB_BUCKET in the
// build can name another).
#include "platform/services/PlatformServices.h"

namespace tv {

class WebBackend {
public:
    static constexpr const char* kDefaultBucket = "bucket/";

    // Refuses a bucket address a page cannot fetch from.
    static PlatformServices::Factory Factory();
};

}  // namespace tv
