#pragma once
// The runtime permission the game asks for before it stores downloaded pictures.
namespace tv {

inline constexpr const char* kStoragePermissionName = "android.permission.WRITE_EXTERNAL_STORAGE";

}  // namespace tv
