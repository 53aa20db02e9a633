# How the 32-bit Quillet.exe is started under Wine; sourced by lib.sh and by the e2e scripts'
# support.bash. Defines variables and functions only.

# WINE32: the command that runs a 32-bit Windows program under Wine as this machine runs
# 32-bit code. QUILLET_QEMU=1 starts Wine's 32-bit loader through qemu-i386 by hand, as a
# machine whose kernel cannot run 32-bit code does through binfmt_misc: that slower variant,
# and its address space, on any machine.
if [ "${QUILLET_QEMU:-0}" = 1 ]; then
    WINE32=(qemu-i386-static /usr/lib/wine/wine-preloader /usr/lib/wine/wine)
else
    WINE32=(wine)
fi

# How WINE32 runs the 32-bit program here, for reports.
thirty_two_bit_variant() {
    if [ "${QUILLET_QEMU:-0}" = 1 ]; then
        echo "32-bit code through qemu, started by hand (QUILLET_QEMU=1)"
    elif grep -qx enabled /proc/sys/fs/binfmt_misc/qemu-i386 2>/dev/null; then
        echo "32-bit code through qemu (this kernel cannot run it)"
    else
        echo "32-bit code run by the kernel"
    fi
}
