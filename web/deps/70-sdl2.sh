# SDL2: window (a canvas), renderer (WebGL), input, audio (Web Audio), timers. Its emscripten
# backend is part of the source; built without threads, like the game.
pkg=libsdl2
build() {
    cmake_build "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}
