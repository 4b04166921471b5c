# The browser build (emcmake cmake, see scripts/web): the same platform, engine and game code,
# the browser's platform backend (platform/web) in place of the desktop's, and libraries built
# from Debian's sources by web/build-deps into TILVANE_WEB_PREFIX. Its output is the page's
# script, WebAssembly and preloaded assets; scripts/web lays them out beside index.html.
set(TILVANE_WEB_PREFIX "" CACHE PATH "Where web/build-deps installed the browser libraries")
set(TILVANE_WEB_ASSETS "" CACHE PATH "The asset folder of a native build (its tools make it)")
if(NOT TILVANE_WEB_PREFIX OR NOT TILVANE_WEB_ASSETS)
  message(FATAL_ERROR "The browser build needs TILVANE_WEB_PREFIX and TILVANE_WEB_ASSETS (scripts/web sets them)")
endif()

# nlohmann/json is header-only: Debian's copy, seen through a folder of its own so that no other
# header of the machine's /usr/include can slip into a WebAssembly build.
set(WEB_JSON_INCLUDE ${CMAKE_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${WEB_JSON_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${WEB_JSON_INCLUDE}/nlohmann SYMBOLIC)

# Text is shaped by HarfBuzz on FreeType faces in the engine itself, as on the desktop: SDL2_ttf
# is not linked.
set(WEB_LIBS
  ${TILVANE_WEB_PREFIX}/lib/libSDL2_image.a
  ${TILVANE_WEB_PREFIX}/lib/libSDL2_mixer.a ${TILVANE_WEB_PREFIX}/lib/libSDL2.a
  ${TILVANE_WEB_PREFIX}/lib/libharfbuzz.a ${TILVANE_WEB_PREFIX}/lib/libfreetype.a
  ${TILVANE_WEB_PREFIX}/lib/libpng16.a ${TILVANE_WEB_PREFIX}/lib/libjpeg.a
  ${TILVANE_WEB_PREFIX}/lib/libz.a ${TILVANE_WEB_PREFIX}/lib/libsqlite3.a)
set(WEB_INCLUDES ${CMAKE_SOURCE_DIR}/web/compat/include ${CMAKE_SOURCE_DIR} ${TILVANE_WEB_PREFIX}/include
  ${TILVANE_WEB_PREFIX}/include/SDL2 ${TILVANE_WEB_PREFIX}/include/freetype2
  ${TILVANE_WEB_PREFIX}/include/harfbuzz ${WEB_JSON_INCLUDE})
# Exceptions are part of the code's error paths (a job that throws is logged and skipped).
set(WEB_COMPILE -fexceptions -Wno-deprecated-experimental-coroutine -include ${CMAKE_SOURCE_DIR}/web/compat/LibcxxCompat.h)

# The desktop's services that need no desktop (answers in memory, through the main-thread
# queue) serve the browser as they are; the browser's own stand in for the rest. Threads do not
# exist in this build: platform/web has the main-thread forms of the few classes that start one.
# A page has no camera feed here (no V4L2) and no picture folder: those slots stay empty, which
# the game already treats as no camera and no pictures.
tilvane_sources(PLATFORM_ALL platform)
set(PLATFORM_SRC)
foreach(f ${PLATFORM_ALL})
  if(NOT f MATCHES "/platform/desktop/" AND NOT f MATCHES "/platform/(SerialWorker|ParallelFor)\\.cpp$")
    list(APPEND PLATFORM_SRC ${f})
  endif()
endforeach()
foreach(n BucketAddress DesktopPermissions DesktopPushMessaging DesktopRemoteConfig
          DesktopReviewFlow DesktopToasts DesktopUrlOpener MainThreadAnswers)
  list(APPEND PLATFORM_SRC ${CMAKE_SOURCE_DIR}/platform/desktop/${n}.cpp)
endforeach()
file(GLOB WEB_PLATFORM_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/*.cpp)

add_library(tilvane_platform STATIC ${PLATFORM_SRC} ${WEB_PLATFORM_SRC})
# --bucket is checked as on the desktop, then by the browser backend; the build's default bucket
# is the browser backend's own (WebBackend).
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/desktop/BucketAddress.cpp PROPERTIES
  COMPILE_DEFINITIONS TILVANE_BUCKET="")
set_source_files_properties(${CMAKE_SOURCE_DIR}/platform/AppVersion.cpp PROPERTIES
  COMPILE_DEFINITIONS TILVANE_VERSION="${TILVANE_VERSION}")
tilvane_sources(ENGINE_SRC engine)
add_library(tilvane_engine STATIC ${ENGINE_SRC})
tilvane_sources(GAME_SRC common board library creation online calendar shell layout)
add_library(tilvane_game STATIC ${GAME_SRC})
tilvane_sources(APP_SRC app)
file(GLOB WEB_APP_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
add_executable(tilvane ${APP_SRC} ${WEB_APP_SRC})
foreach(t tilvane_platform tilvane_engine tilvane_game tilvane)
  target_include_directories(${t} PRIVATE ${WEB_INCLUDES})
  target_compile_options(${t} PRIVATE ${WEB_COMPILE})
  tilvane_warnings(${t})
endforeach()
target_link_libraries(tilvane PRIVATE tilvane_game tilvane_engine tilvane_platform ${WEB_LIBS})

# The page's assets, preloaded into the in-memory file system at /assets before main() runs.
# The bucket is not among them: it is served beside the page and downloaded as on a phone.
set(WEB_ASSET_STAGE ${CMAKE_BINARY_DIR}/asset-stage)
add_custom_target(tilvane_web_assets
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_ASSET_STAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_ASSET_STAGE}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TILVANE_WEB_ASSETS}/fonts ${WEB_ASSET_STAGE}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TILVANE_WEB_ASSETS}/lang ${WEB_ASSET_STAGE}/lang
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TILVANE_WEB_ASSETS}/levels ${WEB_ASSET_STAGE}/levels
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TILVANE_WEB_ASSETS}/sounds ${WEB_ASSET_STAGE}/sounds
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${TILVANE_WEB_ASSETS}/stories ${WEB_ASSET_STAGE}/stories
  COMMAND find ${WEB_ASSET_STAGE} -name CMakeFiles -prune -exec rm -rf {} +
  COMMAND find ${WEB_ASSET_STAGE} -name "*.cmake" -delete
  # The music in mono: most of the page's download is music (see web/mono-music.mjs).
  COMMAND sh -c "node ${CMAKE_SOURCE_DIR}/web/mono-music.mjs ${WEB_ASSET_STAGE}/sounds/music_*.wav"
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_ASSET_STAGE}.stamp
  VERBATIM)
add_dependencies(tilvane tilvane_web_assets)
# The asset target runs on every build and touches the stamp, so the package is made again.
set_source_files_properties(${WEB_ASSET_STAGE}.stamp PROPERTIES GENERATED TRUE)
if(NOT EXISTS ${WEB_ASSET_STAGE}.stamp)
  file(TOUCH ${WEB_ASSET_STAGE}.stamp)
endif()

target_link_options(tilvane PRIVATE
  -fexceptions -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576 -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=1048576
  -sASYNCIFY_IMPORTS=[tv_js_next_animation_frame]
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sFETCH=1 -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8]
  -sEXPORTED_FUNCTIONS=[_main,_malloc,_free]
  --js-library ${CMAKE_SOURCE_DIR}/web/compat/library_page.js
  --preload-file ${WEB_ASSET_STAGE}@/assets)
set_target_properties(tilvane PROPERTIES SUFFIX ".js"
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/compat/library_page.js;${WEB_ASSET_STAGE}.stamp")
