/*
 * Turns the start-up settings into the browser's set of services, or into a refusal that carries
 * the rejected address.
 */
#include "platform/web/WebBackend.h"

#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/Printable.h"
#include "platform/web/WebServices.h"

namespace tv {

PlatformServices::Factory WebBackend::Factory() {
    return [](const ServiceContext& context) -> Result<std::unique_ptr<PlatformServices>> {
        const std::string asked = context.bucket.empty() ? kDefaultBucket : context.bucket;
        const std::string bucket = WebCloudFileStore::NormalizedBucket(asked);
        if (bucket.empty())
            return Status::Fail("not a bucket a web page can download from: " +
                                Printable(asked, kPrintableLimit));
        Log::Info("Cloud store: bucket " + bucket + (context.offline ? " (offline)" : ""));
        return std::unique_ptr<PlatformServices>(std::make_unique<WebServices>(WebServices::Options{
            .bucket = bucket, .offline = context.offline, .denyStorage = context.denyPermissions}));
    };
}

PlatformServices::Factory DefaultPlatformServices() {
    return WebBackend::Factory();
}

}  // namespace tv
