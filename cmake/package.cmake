# `cpack` (run from the build folder, see scripts/package.sh) makes kuminarabe_<version>_amd64.deb
# from the rules of cmake/install.cmake.
if(NOT TARGET kuminarabe)
  return()
endif()

set(KUMINARABE_PACKAGE_CONTACT "ほしかげ舎"
    CACHE STRING "Maintainer field of the .deb (\"Name <address>\")")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kuminarabe)
set(CPACK_PACKAGE_VENDOR "ほしかげ舎")
set(CPACK_PACKAGE_CONTACT "${KUMINARABE_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding-tile puzzle of Japanese four-character idioms")
set(CPACK_PACKAGE_DESCRIPTION
    "Sixteen tiles carry the characters of four Japanese four-character idioms (yojijukugo).\n"
    "Slide them until every row spells an idiom. Grades from beginner to expert, hints,\n"
    "an answer replay, practice mode, records, and an editor for your own idioms.")
list(JOIN CPACK_PACKAGE_DESCRIPTION "" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_STRIP_FILES ON)

# kuminarabe_1.0.0_amd64.deb, the name Debian's tools expect.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries (Qt Widgets, Multimedia, ...) are read from the program by dpkg-shlibdeps.
# The X11 platform plugin and the sound back ends come with those Qt library packages; what no
# library link shows is the one font the tiles are lettered in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipaexfont-gothic")
# Wayland sessions run the game natively with the Wayland plugin and through XWayland without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
