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

# The examples of the manual as files of their own (docs/mkexamples.py):
# build/examples/reference/<family>/<function>.rex with the expected output
# beside it, the index the demo browser reads, and the console's help table.
# They are made from the pages at every build and never committed, so the
# pages, the files the reference test runs and the demo cannot disagree.
# The demo browser is copied beside them, so that build/vantel --demo finds
# both as the installed vantel does.
set(VANTEL_EXAMPLES_DIR ${CMAKE_BINARY_DIR}/examples)
set(VANTEL_CONSOLE_HELP ${CMAKE_BINARY_DIR}/console/help.cpp)
file(MAKE_DIRECTORY ${VANTEL_EXAMPLES_DIR}/reference ${CMAKE_BINARY_DIR}/console)
add_custom_command(OUTPUT ${VANTEL_EXAMPLES_DIR}/reference/examples.txt
                          ${VANTEL_EXAMPLES_DIR}/reference/contents.txt ${VANTEL_CONSOLE_HELP}
                   COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/docs/mkexamples.py
                           ${CMAKE_SOURCE_DIR}/docs ${VANTEL_EXAMPLES_DIR}/reference ${VANTEL_CONSOLE_HELP}
                   DEPENDS ${MANUAL_PAGES} ${CMAKE_SOURCE_DIR}/docs/mkexamples.py
                   COMMENT "Writing the manual's examples as files")
add_custom_command(OUTPUT ${VANTEL_EXAMPLES_DIR}/demo.rex
                   COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/examples/demo.rex
                           ${VANTEL_EXAMPLES_DIR}/demo.rex
                   DEPENDS ${CMAKE_SOURCE_DIR}/examples/demo.rex)
add_custom_command(OUTPUT ${VANTEL_EXAMPLES_DIR}/designer/designer.rex
                   COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/examples/designer/designer.rex
                           ${VANTEL_EXAMPLES_DIR}/designer/designer.rex
                   DEPENDS ${CMAKE_SOURCE_DIR}/examples/designer/designer.rex)
add_custom_target(manual ALL DEPENDS ${CMAKE_BINARY_DIR}/html/index.html
                  ${VANTEL_EXAMPLES_DIR}/reference/examples.txt ${VANTEL_EXAMPLES_DIR}/demo.rex
                  ${VANTEL_EXAMPLES_DIR}/designer/designer.rex)

# Installed with the manual: the HTML pages, the examples as files beside
# the other examples (share/doc/vantel/examples/reference; demo.rex comes with
# examples/ in Install.cmake).
install(DIRECTORY ${CMAKE_BINARY_DIR}/html/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/html)
install(DIRECTORY ${VANTEL_EXAMPLES_DIR}/reference/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples/reference)
