# svgtopng renders the SVG pictures while building (the window's pictures,
# the icons). A cross build makes it for the build machine; a native build
# makes it with the program. Sets nuvelta_svgtopng (the command) and
# nuvelta_svgtopng_target (what a rule that runs it depends on) for every
# folder of the project.

if(CMAKE_CROSSCOMPILING)
    include(ExternalProject)
    set(host_tools ${CMAKE_BINARY_DIR}/host-tools)
    ExternalProject_Add(nuvelta_host_tools
        SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/host-tools
        BINARY_DIR ${host_tools}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS ${host_tools}/svgtopng)
    set(nuvelta_svgtopng ${host_tools}/svgtopng)
    set(nuvelta_svgtopng_target nuvelta_host_tools)
else()
    add_executable(nuvelta_svgtopng ${PROJECT_SOURCE_DIR}/packaging/svgtopng.cpp)
    target_link_libraries(nuvelta_svgtopng PRIVATE Qt6::Widgets Qt6::Svg)
    set(nuvelta_svgtopng $<TARGET_FILE:nuvelta_svgtopng>)
    set(nuvelta_svgtopng_target nuvelta_svgtopng)
endif()
