# Installation (GNU directory layout) and the Debian package (cpack -G DEB).
#
# The library goes into the multiarch directory (lib/x86_64-linux-gnu on
# Debian), where the dynamic loader, and so stock regina's RxFuncAdd, finds
# libvantel.so without LD_LIBRARY_PATH.
if(NOT DEFINED CMAKE_INSTALL_LIBDIR AND CMAKE_LIBRARY_ARCHITECTURE)
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries (LIBDIR)")
endif()
include(GNUInstallDirs)

install(TARGETS vantel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vantel_shared LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vantel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR} FILES_MATCHING PATTERN "*.md")
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples FILES_MATCHING PATTERN "*.rex")
# A direct install as root refreshes the loader's cache, so that the new
# library is found by name at once (packages do this through a trigger).
install(CODE [[
  if(NOT "$ENV{DESTDIR}" AND EXISTS /sbin/ldconfig)
    execute_process(COMMAND /sbin/ldconfig RESULT_VARIABLE status ERROR_QUIET)
  endif()
]])

set(CPACK_PACKAGE_NAME vantel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Vantel developers <vantel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop GUIs for REXX programs (GTK 3)")
set(CPACK_PACKAGE_DESCRIPTION
    "vantel runs a REXX program with a package of DW_ functions for windows, controls,\nevents and dialogs; the same package, libvantel.so, loads into stock regina.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION interpreters)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://localhost/vantel")
# Run-time needs: GTK 3 and Regina (the library and the stock interpreter);
# dpkg-shlibdeps (dpkg-dev) adds every library with its least version.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "regina-rexx")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgtk-3-0, libregina3, libstdc++6, regina-rexx")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "librsvg2-common, fonts-dejavu-core")
set(CPACK_GENERATOR DEB)
include(CPack)
