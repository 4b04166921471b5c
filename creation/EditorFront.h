#pragma once
// The pixel editor's front: opening it from the draw tab's grid sizes and leaving it, the save
// prompt, and custom art, a drawing of the editor kept as CustomArt_<n>.png, with its preview.
//   creation/EditorOpening.cpp  btnDraw16/32/64, LeaveEditor
//   creation/CustomArt.cpp      the save, the discard, the preview panel and the delete
// Every path that ends the editor or the preview reloads the main screen, but a save whose file
// cannot be written: the drawing then stays in the editor, and no key changes.
#include <string>

#include "common/Installed.h"
#include "engine/core/Ref.h"

namespace tv {

class GameObject;
class Image;
class Text;
class LevelFlow;
class MenuTabs;
class PlayControls;
class PlayState;
struct Sprite;

class EditorFront : public Installed<EditorFront> {
public:
    // The answer to a save of a drawing or a colour while another program keeps the store
    // from being read: their names come from stored counters, which then read 0.
    static constexpr const char* kStoreUnread =
        "Your progress cannot be read yet. Try again in a moment.";

public:
    static constexpr const char* kSaveFailed = "Your drawing could not be saved";

    // The features it calls down to, all made by the same owner.
    struct Parts {
        PlayState& play;
        PlayControls& controls;
        MenuTabs& tabs;
        LevelFlow& flow;
    };
    explicit EditorFront(const Parts& parts) : p_(parts) {}

    // The hint over the grid, the save prompt, the preview panel and its picture, and the
    // question the preview's Delete asks first.
    ObjRef DrawingPanel, SaveCustomImagePopUp, CustomPreviewPanel, DeleteArtPrompt;
    Ref<Image> CustomPreviewImg;
    Ref<Text> CustomPreviewTitle;  // the drawing's title, as its tile shows it

    void btnDraw16() { OpenEditor(16); }
    void btnDraw32() { OpenEditor(32); }
    void btnDraw64() { OpenEditor(64); }
    // Back from the editor: the save prompt while there is unsaved paint, else a freshly built
    // menu.
    void LeaveEditor();
    void ShowLastSavedImage();
    void btnSaveCustomImage();
    void btnCancelCustomImage();
    void btnShowCustomPreviewPanel(const Sprite* sprite);
    // The preview of a completed My Work entry, from its picture (the "PreviewImg" return).
    void ShowPreviewOf(GameObject* picture);
    void btnClosePreviewPanel();
    // The preview's Delete: asks once (DeleteArtPrompt); its yes is DeleteCustomArt, its no
    // CloseDeletePrompt.
    void AskToDeleteCustomArt();
    void CloseDeletePrompt();
    // Deletes the art the preview was opened on (else the level name, when it names custom
    // art); never anything that is not custom art.
    void DeleteCustomArt();
    // The custom art the preview shows; empty while it is closed.
    const std::string& Previewed() const { return previewed_; }

private:
    void OpenEditor(int side);
    void SaveArt(bool preview);
    void ArtSaved(const std::string& art, bool preview);
    void ArtNotSaved();
    Parts p_;
    std::string previewed_;
};

}  // namespace tv
