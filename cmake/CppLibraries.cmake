# The C++ libraries that the game and its tests link. A C++ library works only with the standard
# library that it was built with, and Debian builds its own with libstdc++: with libc++, as an
# Android toolchain has, they are built here from their sources.
include(CheckCXXSymbolExists)
check_cxx_symbol_exists(_LIBCPP_VERSION version MIRABUN_LIBCXX)

if(NOT MIRABUN_LIBCXX)
    pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
    add_library(pugixml ALIAS PkgConfig::PUGIXML)
    if(MIRABUN_TESTS)
        find_package(GTest REQUIRED)
        pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib openssl)
        add_library(httplib ALIAS PkgConfig::HTTPLIB)
    endif()
    return()
endif()

# Mesa's software renderer hands the unwinding tables of the code it compiles to the unwinder in the
# form that libgcc reads, and LLVM's libunwind, which libc++ brings, complains of each on the standard
# error. libgcc's is named first, so that it is the one found.
add_link_options(-unwindlib=libgcc LINKER:--push-state,--no-as-needed,-lgcc_s,--pop-state)

set(MIRABUN_SOURCES "" CACHE PATH "The folder of the sources of pugixml and cpp-httplib")
set(MIRABUN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "The sources of GoogleTest")
set(pugixml_source ${MIRABUN_SOURCES}/pugixml/src)
if(NOT EXISTS ${pugixml_source}/pugixml.cpp)
    message(FATAL_ERROR "With libc++, MIRABUN_SOURCES names a folder with pugixml and cpp-httplib")
endif()
add_library(pugixml STATIC ${pugixml_source}/pugixml.cpp)
target_include_directories(pugixml SYSTEM PUBLIC ${pugixml_source})

if(MIRABUN_TESTS)
    set(INSTALL_GTEST OFF)
    add_subdirectory(${MIRABUN_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
    # Its source is one header, where Debian's package holds a library.
    pkg_check_modules(OPENSSL REQUIRED IMPORTED_TARGET openssl)
    add_library(httplib INTERFACE)
    target_include_directories(httplib SYSTEM INTERFACE ${MIRABUN_SOURCES}/cpp-httplib)
    target_compile_definitions(httplib INTERFACE CPPHTTPLIB_OPENSSL_SUPPORT)
    target_link_libraries(httplib INTERFACE PkgConfig::OPENSSL)
endif()
