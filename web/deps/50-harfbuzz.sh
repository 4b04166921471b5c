# HarfBuzz: text shaping (scripts that join or reorder their letters), over FreeType.
pkg=harfbuzz
build() {
    cmake_build "$src" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
        -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
        -DCMAKE_CXX_FLAGS="-DHB_NO_MT"
}
