# Installation (GNU directory layout).  The Debian packages (debian/) are
# built from this with dpkg-buildpackage.
#
# VANTEL_LIBDIR: the package's library directory, where libvantel.so (and
# any other shared object of the package) is installed.  It is Regina's
# directory of add-on function libraries, lib/<multiarch>/regina-rexx/<Regina
# version>, as Debian's Regina packages use for their own (libregutil.so):
# stock regina looks there first when a program calls RxFuncAdd with the
# library name 'vantel', so nothing has to be on the loader's public path.
# Under a prefix other than /usr, regina finds it when REGINA_ADDON_DIR
# names the directory.
if(NOT DEFINED CMAKE_INSTALL_LIBDIR AND CMAKE_LIBRARY_ARCHITECTURE)
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries (LIBDIR)")
endif()
include(GNUInstallDirs)
set(VANTEL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/regina-rexx/${REGINA_VERSION} CACHE PATH
    "The package's library directory (Regina's add-on directory), relative to the prefix")
if(IS_ABSOLUTE "${VANTEL_LIBDIR}")
  set(VANTEL_FULL_LIBDIR ${VANTEL_LIBDIR})
else()
  set(VANTEL_FULL_LIBDIR ${CMAKE_INSTALL_PREFIX}/${VANTEL_LIBDIR})
endif()

install(TARGETS vantel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vantel_shared LIBRARY DESTINATION ${VANTEL_LIBDIR})
# Each backend module is a component of its own (the Debian packages
# vantel-gtk3 and vantel-gtk4), in the package's library directory.
install(TARGETS vantel_backend_module LIBRARY DESTINATION ${VANTEL_LIBDIR}
        COMPONENT ${VANTEL_TOOLKIT_BACKEND})
if(VANTEL_HAVE_GTK4)
  install(TARGETS vantel_backend_gtk4 LIBRARY DESTINATION ${VANTEL_LIBDIR} COMPONENT gtk4)
endif()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vantel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# User documentation: the guides and the reference as Markdown (the HTML
# manual: cmake/Manual.cmake) and the examples.  The contributors' documents
# (docs/layers.md, docs/benchmarks.md) stay in the source.
set(VANTEL_CONTRIBUTOR_DOCS layers.md benchmarks.md)
install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB user_docs RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/docs ${CMAKE_CURRENT_SOURCE_DIR}/docs/*.md)
list(REMOVE_ITEM user_docs ${VANTEL_CONTRIBUTOR_DOCS})
list(TRANSFORM user_docs PREPEND docs/)
install(FILES ${user_docs} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/reference DESTINATION ${CMAKE_INSTALL_DOCDIR} FILES_MATCHING PATTERN "*.md")
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples FILES_MATCHING PATTERN "*.rex")
