# Debian packages, by what needs them. Sourced by the scripts beside this file.
BUILD_PACKAGES=(cmake build-essential qt6-base-dev libgl-dev libxcb1-dev pkg-config fonts-liberation2)
TEST_PACKAGES=(libgtest-dev libbenchmark-dev libcairo2-dev xvfb x11-utils xdotool imagemagick xauth pkg-config python3 desktop-file-utils appstream clang libclang-rt-14-dev
  openbox python3-gi gir1.2-atspi-2.0 at-spi2-core dbus-daemon locales qt6-translations-l10n mandoc)
# The aarch64 cross build: compiler and C++ library, GoogleTest's sources, and qemu to run the tests.
CROSS_PACKAGES=(g++-aarch64-linux-gnu libc6-dev-arm64-cross libstdc++-12-dev-arm64-cross googletest qemu-user)
# CPack's package and the one built from debian/ with debhelper.
PACKAGE_PACKAGES=(dpkg-dev lintian debhelper)
