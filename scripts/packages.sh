# Debian packages, by what needs them. Sourced by the scripts beside this file.
BUILD_PACKAGES=(cmake build-essential qt6-base-dev libgl-dev libxcb1-dev pkg-config fonts-liberation2)
TEST_PACKAGES=(libgtest-dev libbenchmark-dev libboost-dev libcairo2-dev libxcb-damage0-dev libxcb-xtest0-dev xvfb x11-utils x11-xkb-utils xdotool imagemagick xauth pkg-config python3 desktop-file-utils appstream clang libclang-rt-14-dev
  openbox python3-gi gir1.2-atspi-2.0 at-spi2-core dbus-daemon locales dbus-x11 kwin-x11 qt6-translations-l10n mandoc
  orca xfwm4 speech-dispatcher-espeak-ng weston qt6-wayland xwayland sway mutter)
# The cross builds: each compiler and C++ library, GoogleTest's sources, and qemu to run the tests.
CROSS_PACKAGES=(googletest qemu-user
  g++-aarch64-linux-gnu libc6-dev-arm64-cross libstdc++-12-dev-arm64-cross
  g++-i686-linux-gnu libc6-dev-i386-cross libstdc++-12-dev-i386-cross
  g++-arm-linux-gnueabihf libc6-dev-armhf-cross libstdc++-12-dev-armhf-cross
  g++-s390x-linux-gnu libc6-dev-s390x-cross libstdc++-12-dev-s390x-cross
  g++-mips64el-linux-gnuabi64 libc6-dev-mips64el-cross libstdc++-12-dev-mips64el-cross)
# The Debian packages built from debian/ with debhelper, and checked by lintian.
PACKAGE_PACKAGES=(dpkg-dev lintian debhelper)
# The package built as a buildd builds it, in a new chroot with no network; arch-test tells
# mmdebstrap which other architectures the machine runs.
BUILDD_PACKAGES=(mmdebstrap iproute2 arch-test)
