# SDL2_ttf: text, over FreeType with HarfBuzz shaping, as Debian's desktop build has it.
pkg=libsdl2-ttf
build() {
    cmake_build "$src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=ON
}
