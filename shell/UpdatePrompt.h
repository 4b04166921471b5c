#pragma once
// The update prompt: every frame, once the remote configuration has arrived in this process,
// it compares this build with the latest published one ("LatestVersion" and "LatestBuildCode"
// in the store) and, when either differs, offers the update once per process run: the menu's
// update control shows and the prompt panel opens with "<version>.<build code> Available".
//
// The test is inequality, not older-than: a build newer than the published one is offered the
// update too. The prompt is off while "ShowUpdatePanel" is not "True", and for a published
// version without "." (a whole number, or the 0 of a missing key). `canUpdate` is per main
// screen, so each reload checks again; the remote configuration's `_dontaskforupdate`
// outlives reloads and stops every later check of the run once the prompt was shown.
#include <string>

#include "engine/core/Ref.h"

namespace tv {

class Text;

class UpdatePrompt {
public:
    // The check has decided for this main screen and stops.
    bool canUpdate = false;
    ObjRef UpdateButton;     // the menu's control that leads to the update
    ObjRef UpdateGamePanel;  // the prompt
    Ref<Text> newVersionText;

    void checkForUpdate();
    // The prompt's dismiss control: only the panel goes; the update control stays.
    void cancelUpdate();
    // Clicks, hands the address to the platform and closes the prompt.
    void OpenUrl(const std::string& url);
};

}  // namespace tv
