# The manual as HTML (docs/mkhtml.py, plain Python): build/html, installed
# under the package's documentation directory (share/doc/vantel/html).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(GNUInstallDirs)
file(GLOB MANUAL_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.md ${CMAKE_SOURCE_DIR}/docs/reference/*.md
     ${CMAKE_SOURCE_DIR}/docs/images/*.png)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/html/index.html
                   COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/docs/mkhtml.py
                           ${CMAKE_SOURCE_DIR}/docs ${CMAKE_BINARY_DIR}/html
                   DEPENDS ${MANUAL_PAGES} ${CMAKE_SOURCE_DIR}/docs/mkhtml.py
                   COMMENT "Rendering the manual as HTML")
add_custom_target(manual ALL DEPENDS ${CMAKE_BINARY_DIR}/html/index.html)
install(DIRECTORY ${CMAKE_BINARY_DIR}/html/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/html)
