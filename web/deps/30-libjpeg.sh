# libjpeg-turbo: the JPEG codec (camera captures, SDL2_image); no SIMD in WebAssembly here.
# CMake's type-size probe misreads WebAssembly objects (it reports 9 bytes), so the sizes of
# wasm32 are given.
pkg=libjpeg-turbo
build() {
    cmake_build "$src" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
        -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DHAVE_SIZE_T=TRUE -DSIZE_T=4 \
        -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4
}
