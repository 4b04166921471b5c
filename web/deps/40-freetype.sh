# FreeType: the engine's glyph rendering, with the zlib above (its gzip module would otherwise
# compile a zlib copy of its own, which clashes with the real one at link time). The fonts are
# plain TrueType, so no other compressed-font helpers; HarfBuzz is linked beside it, not inside
# it (that would make the two depend on each other).
pkg=freetype
build() {
    cmake_build "$src" -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON \
        -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
