# Where `cmake --install` puts the game on a Linux desktop (<id> is KUMINARABE_APP_ID, the
# folders are those of cmake/install_dirs.cmake):
#   games/kuminarabe                             the program
#   share/games/kuminarabe/Data                  its Data folder
#   lib/<multiarch>/kuminarabe/kuminarabe_sound.so  the sound module (src/CMakeLists.txt)
#   share/applications/<id>.desktop              the menu entry
#   share/icons/hicolor/NxN/apps/<id>.png        the application icon
#   share/metainfo/<id>.metainfo.xml             the software-centre description
#   share/man/man6/kuminarabe.6                  the manual page
if(NOT TARGET kuminarabe)
  return()  # a build without the widget program has nothing to install
endif()

set(KUMINARABE_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR}/../packaging)

install(TARGETS kuminarabe RUNTIME DESTINATION ${KUMINARABE_INSTALL_PROGRAMDIR})

# Everything the rules below install, without the tests: debian/rules builds this.
add_custom_target(kuminarabe_installable DEPENDS kuminarabe)
foreach(data_target kuminarabe_data kuminarabe_texts kuminarabe_assets)
  if(TARGET ${data_target})
    add_dependencies(kuminarabe_installable ${data_target})
  endif()
endforeach()

# The Data folder is filled by custom targets (copied, drawn and converted files), so it is
# installed as the folder the build produced rather than file by file.
install(DIRECTORY ${KUMINARABE_DATA_OUT}/
        DESTINATION ${KUMINARABE_INSTALL_DATADIR}/Data)

install(FILES ${KUMINARABE_PACKAGING_DIR}/${KUMINARABE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Data/icon.png is the 256-pixel icon; the smaller ones are drawn separately for their size.
foreach(size 16 32 48 64 128 256)
  if(size EQUAL 256)
    set(picture ${KUMINARABE_DATA_OUT}/icon.png)
  else()
    set(picture ${KUMINARABE_DATA_OUT}/icon-${size}.png)
  endif()
  install(FILES ${picture}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KUMINARABE_APP_ID}.png)
endforeach()

# The metainfo keeps the release history; a version raised in project() needs its entry there.
set(metainfo ${KUMINARABE_PACKAGING_DIR}/${KUMINARABE_APP_ID}.metainfo.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo})
file(STRINGS ${metainfo} newest_release REGEX "<release " LIMIT_COUNT 1)
string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
if(NOT newest_release MATCHES "version=\"${version_pattern}\"")
  message(FATAL_ERROR "packaging/${KUMINARABE_APP_ID}.metainfo.xml: the newest <release> is not "
                      "${PROJECT_VERSION}; add an entry for this version at the top of <releases>")
endif()
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# debian/rules passes the version of debian/changelog: it has to be this one too.
if(DEFINED KUMINARABE_PACKAGE_VERSION AND NOT KUMINARABE_PACKAGE_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "debian/changelog is at ${KUMINARABE_PACKAGE_VERSION}, project() at "
                      "${PROJECT_VERSION}; add a changelog entry for this version (dch -v)")
endif()

install(FILES ${KUMINARABE_PACKAGING_DIR}/kuminarabe.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
