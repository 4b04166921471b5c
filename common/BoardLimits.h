#pragma once
// The largest picture the board takes, a side in cells. Level sources, pictures opened with
// --image and downloaded level pictures are all held to it.
namespace tv {

inline constexpr int kMaxBoardSide = 1024;

}  // namespace tv
