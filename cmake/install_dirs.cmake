# Where the installed game lives, relative to the install prefix. Games go where Debian puts
# them: the program in <prefix>/games, its read-only data in <prefix>/share/games/kuminarabe.
# The sound module is the program's private part, in <libdir>/kuminarabe: loaded by its full
# path, it never needs the dynamic linker's search path (no ldconfig, no LD_LIBRARY_PATH).
include(GNUInstallDirs)

set(KUMINARABE_INSTALL_PROGRAMDIR games
    CACHE PATH "Folder of the program, relative to the install prefix")
set(KUMINARABE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/kuminarabe
    CACHE PATH "Folder holding the Data folder, relative to the install prefix")
set(KUMINARABE_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/kuminarabe
    CACHE PATH "Folder of the sound module, relative to the install prefix")

# The program finds both from its own folder, so one build works under any prefix.
foreach(dir DATADIR MODULEDIR)
  file(RELATIVE_PATH from_program /${KUMINARABE_INSTALL_PROGRAMDIR} /${KUMINARABE_INSTALL_${dir}})
  set(KUMINARABE_${dir}_FROM_PROGRAM ${from_program})
endforeach()

# The name the desktop knows the game by: the launcher, the icon, the metainfo and the running
# program share it (reverse-DNS, as software centres expect; lower case, which AppStream prefers).
set(KUMINARABE_APP_ID io.github.kuminarabe.kuminarabe)
