# zlib: inflate and deflate for libpng. Its own configure script (Debian's source drops the files
# its CMake build asks for); it builds in its source folder, so in a copy.
pkg=zlib
build() {
    cp -a "$src/." "$work/tree"
    cd "$work/tree"
    emconfigure ./configure --static --prefix="$prefix" >"$work/configure.log"
    emmake make -j"$jobs" libz.a >"$work/build.log"
    emmake make install >"$work/install.log"
}
