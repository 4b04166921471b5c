# FreeType: glyph rendering for SDL2_ttf. The fonts are plain TrueType, so no compressed-font
# helpers; HarfBuzz is linked beside it, not inside it (that would make the two depend on each
# other).
pkg=freetype
build() {
    cmake_build "$src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
