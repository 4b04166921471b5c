#pragma once
// The small grey line at the foot of a panel's card that tells which version is installed
// (GameManager::versionText; start-up writes it). A player quoting it in a mail helps us.
namespace tv {

class GameObject;
class Text;

class VersionLabel {
public:
    static constexpr float kFromBottom = 8;  // under the card's close button

    static Text* Build(GameObject* card);
};

}  // namespace tv
