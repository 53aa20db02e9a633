#!/usr/bin/env bash
# Takes a Debian 12 machine, as root, to the state the build, the tests and Quillet.exe need:
# the i386 architecture and the Debian packages, qemu for 32-bit programs where the kernel
# cannot run them itself, and one Wine prefix under the build tree. Idempotent: when
# everything is in place it changes nothing and takes a few seconds.
#   QUILLET_QEMU=1  runs every 32-bit program of this machine through qemu even where the kernel
#                   runs them itself: the other variant of machine, here (undone by
#                   echo -1 >/proc/sys/fs/binfmt_misc/qemu-i386)
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

PACKAGES=(
    g++ cmake ninja-build git ca-certificates
    g++-mingw-w64-i686 g++-mingw-w64-x86-64
    wine wine32:i386 wine64 wine32-preloader:i386 wine64-preloader fonts-liberation
    qemu-user-static
    xvfb xauth xdotool x11-apps imagemagick xclip
    sqlite3 googletest libgtest-dev
    clang libclang-rt-14-dev
)

as_root() {
    if [ "$(id -u)" != 0 ]; then
        echo "setup: $1, which needs root: run as root (sudo bash $0)" >&2
        exit 1
    fi
}

# --- Debian packages --------------------------------------------------------------------------
need_update=
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root "the i386 architecture is missing"
    dpkg --add-architecture i386
    need_update=1
fi

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done
# npm may come with a nodejs from elsewhere; Debian's npm is only needed when there is none.
command -v npm >/dev/null || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
    as_root "packages are missing (${missing[*]})"
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q "${missing[@]}"
elif [ -n "$need_update" ]; then
    apt-get update -q
fi

# --- 32-bit programs --------------------------------------------------------------------------
# Wine's 32-bit loader is an i386 program. Kernels without 32-bit support refuse it (ENOEXEC);
# there qemu-i386 runs it, registered in binfmt_misc with flag F (the interpreter is opened
# now, so it also works inside other mount namespaces). A registration is also the only way to
# run Wine's 32-bit side through qemu on a kernel that could run it: Wine starts each program
# as a process of its own (exec), which the kernel, not a qemu that started the loader, runs.
QEMU_I386=/usr/bin/qemu-i386-static
runs_32bit() { /usr/lib/wine/wine --version >/dev/null 2>&1; }
binfmt=/proc/sys/fs/binfmt_misc

register_qemu() {
    if [ "$(sed -n 's/^interpreter //p' $binfmt/qemu-i386 2>/dev/null)" = "$QEMU_I386" ]; then
        echo 1 >$binfmt/qemu-i386
        return 0
    fi
    as_root "qemu-i386 must be registered for 32-bit programs"
    [ -e $binfmt/register ] || mount -t binfmt_misc binfmt_misc $binfmt
    [ ! -e $binfmt/qemu-i386 ] || echo -1 >$binfmt/qemu-i386  # another interpreter's
    local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    printf '%s' ":qemu-i386:M::$magic:$mask:$QEMU_I386:F" >$binfmt/register
    echo "setup: registered $QEMU_I386 for 32-bit programs"
}

if [ "${QUILLET_QEMU:-0}" = 1 ] || grep -qx enabled $binfmt/qemu-i386 2>/dev/null || ! runs_32bit; then
    register_qemu
    if ! runs_32bit; then
        echo "setup: Wine still cannot start 32-bit programs (/usr/lib/wine/wine --version fails)" >&2
        exit 1
    fi
fi

# --- The Wine prefix --------------------------------------------------------------------------
# One 64-bit prefix with 32-bit support: its explorer, which hosts the tray, runs natively.
if [ ! -f "$WINEPREFIX/system.reg" ] || [ ! -d "$WINEPREFIX/drive_c/windows/syswow64" ]; then
    echo "setup: creating the Wine prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    "$WINE64" wineboot -i >/dev/null 2>&1
    "$WINESERVER" -w
fi
# Without a window manager Wine waits 2 s whenever a top-level window goes, unless Managed = N.
if ! grep -A3 -F '[Software\\Wine\\X11 Driver]' "$WINEPREFIX/user.reg" | grep -q '"Managed"="N"'; then
    "$WINE64" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    "$WINESERVER" -w
fi
echo "setup: ready (build root $QUILLET_BUILD_ROOT)"
