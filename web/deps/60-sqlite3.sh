# SQLite: the preference store. The source tree makes its one-file amalgamation with host tools
# (a C compiler and tclsh), which is then compiled for the browser. No threads and no
# extension loading exist there; the store opens without WAL or memory maps (see docs/web.md).
pkg=sqlite3
build() {
    mkdir -p "$work/host"
    (cd "$work/host" && "$src/configure" --disable-tcl --disable-readline >/dev/null &&
        make sqlite3.c >/dev/null)
    emcc -O2 -c "$work/host/sqlite3.c" -o "$work/sqlite3.o" -DSQLITE_THREADSAFE=0 \
        -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_WAL \
        -DSQLITE_MAX_MMAP_SIZE=0
    mkdir -p "$prefix/lib" "$prefix/include" "$prefix/lib/pkgconfig"
    emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
    cp "$work/host/sqlite3.h" "$src/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null ||
        cp "$work/host/sqlite3.h" "$prefix/include/"
    version=$(cat "$src/VERSION")
    cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$prefix
Name: SQLite
Description: SQL database engine
Version: $version
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
PC
}
