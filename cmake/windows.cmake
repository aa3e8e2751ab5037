# What a Windows build needs beyond the common rules. With a static Qt (the
# mingw-w64 kit we cross-build with) every program carries its Qt plugins
# and its C++ run-time inside, so a single Nuvelta.exe runs on any 64-bit
# Windows without DLLs beside it. With Qt's shared kits (native builds with
# Qt's installer) windeployqt gathers the plugins instead and this changes
# nothing.

get_target_property(nuvelta_qt_core_type Qt6::Core TYPE)
if(nuvelta_qt_core_type STREQUAL "STATIC_LIBRARY")
    set(NUVELTA_STATIC_QT ON)
    # No libstdc++, libgcc or winpthread DLLs beside the programs.
    add_link_options(-static)
endif()

# A cross build finds no GoogleTest for Windows on the build machine; build
# it from the sources Debian's libgtest-dev carries, with the same compiler.
if(NUVELTA_BUILD_TESTS AND CMAKE_CROSSCOMPILING)
    find_package(GTest QUIET)
    if(NOT GTest_FOUND)
        include(FetchContent)
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        FetchContent_Declare(GTest SOURCE_DIR /usr/src/googletest/googletest
            OVERRIDE_FIND_PACKAGE)
        FetchContent_MakeAvailable(GTest)
    endif()
endif()

# The plugins a static program links in. Every program gets the Windows
# platform and the Windows (Vista) style, so controls keep the stock Windows
# look where our style sheet leaves them alone; our pictures are rendered
# while building and need no image plugin. Test programs also get the
# offscreen platform they run on.
function(nuvelta_import_static_plugins directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            set(plugins Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
            cmake_path(IS_PREFIX NUVELTA_TESTS_SOURCE_DIR ${directory} is_test_folder)
            if(is_test_folder)
                list(APPEND plugins Qt6::QOffscreenIntegrationPlugin)
            endif()
            qt_import_plugins(${target} INCLUDE ${plugins})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        nuvelta_import_static_plugins(${subdirectory})
    endforeach()
endfunction()

if(NUVELTA_STATIC_QT)
    set(NUVELTA_TESTS_SOURCE_DIR ${PROJECT_SOURCE_DIR}/tests)
    # Once every folder has declared its programs.
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR}
        CALL nuvelta_import_static_plugins ${PROJECT_SOURCE_DIR})
endif()
