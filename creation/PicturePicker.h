#pragma once
// Opening a picture of the player's own as a board, in two steps: a list of the pictures in
// the picture library (PicturesPanel), then the choice of grid and colours with a live preview
// of the board it makes (PictureChoicePanel); Play opens that board through the level flow.
// The layout builds both panels and fills the fields; the rows of the list are made from
// RowTemplate, one per picture, named after it.
//
// A picture that cannot be read keeps the list open with the toast kCannotOpen. The decoded
// picture is kept only while the choice panel is open.
#include <string>
#include <vector>

#include "creation/PictureImport.h"
#include "engine/core/Ref.h"
#include "engine/core/SingletonBehaviour.h"

namespace tv {

class Image;
class Text;

class PicturePicker : public SingletonBehaviour<PicturePicker> {
public:
    static constexpr const char* kCannotOpen = "This picture cannot be opened";
    // The grid sizes and colour counts the panel steps through.
    static const std::vector<int>& GridSteps();
    static const std::vector<int>& ColourSteps();

    ObjRef PicturesPanel, PictureList, RowTemplate, NoPicturesText;
    Ref<Text> WhereText;
    ObjRef PictureChoicePanel;
    Ref<Image> PreviewImg;
    Ref<Text> PictureNameText, GridText, ColoursText, SizeText;

    void btnPictures();  // opens the list, read afresh
    void btnClosePictures();
    void Pick(const std::string& path, const std::string& name);
    void btnGridLess() { Step(choice_.grid, GridSteps(), -1); }
    void btnGridMore() { Step(choice_.grid, GridSteps(), +1); }
    void btnColoursLess() { Step(choice_.colours, ColourSteps(), -1); }
    void btnColoursMore() { Step(choice_.colours, ColourSteps(), +1); }
    void btnBackToPictures();  // closes the choice, the list stays
    void btnPlayPicture();

    // What back closes first: the choice, else the list; false when neither is open.
    bool CloseTopPanel();
    // The board the preview shows.
    const Bitmap& Preview() const { return preview_; }

    void Awake() override { SetReceivesUpdate(false); }

private:
    void Step(int& value, const std::vector<int>& steps, int direction);
    void ShowPreview();
    std::string path_, name_;
    Bitmap picture_, preview_;
    PictureImport::Choice choice_;
};

}  // namespace tv
