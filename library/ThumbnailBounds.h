#pragma once
// Where the picture lies in a capture of the board frame. The capture file is the whole board
// area of the screen, on which the camera framed the board whole (PanZoom::BoardFraming), so a
// 30 x 30 picture fills about a third of it; a tile that showed the file as it is would show
// the picture small beside its neighbours' full-size pictures. Tiles show only this rectangle.
//
// It is worked out from the file alone, not from today's screen: the window can have been
// another size when the file was written. The frame spans the screen's width and its height
// above kBoardFrameBottom, so the file's size gives the screen's, and the camera's framing
// depends on the board's size only. Every length scales with the file, so a file decoded at a
// smaller size gives the same rectangle scaled.
namespace tv {

class ThumbnailBounds {
public:
    // The board frame's lower edge, as a share of the screen's height (the palette strip's
    // band below it).
    static constexpr float kBoardFrameBottom = 0.17f;

    struct Box {
        int x = 0, y = 0, w = 0, h = 0;  // pixels, top-left origin like the file's rows
        bool operator==(const Box&) const = default;
    };
    // The board of boardW x boardH cells in a capture of captureW x captureH pixels, cut to
    // the capture; the whole capture when the board's size is not known (0).
    static Box PictureIn(int captureW, int captureH, int boardW, int boardH);
};

}  // namespace tv
