# The C++ libraries that the game and its tests link. A C++ library works only with the standard
# library that it was built with, and Debian builds its own with libstdc++: with libc++, as an
# Android toolchain has, they are built here from their sources.
include(CheckCXXSymbolExists)
check_cxx_symbol_exists(_LIBCPP_VERSION version MIRABUN_LIBCXX)

if(MIRABUN_LIBCXX)
    set(MIRABUN_SOURCES "" CACHE PATH "The folder of the sources of pugixml and cpp-httplib")
    set(MIRABUN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "The sources of GoogleTest")
    set(pugixml_source ${MIRABUN_SOURCES}/pugixml/src)
    if(NOT EXISTS ${pugixml_source}/pugixml.cpp)
        message(FATAL_ERROR "With libc++, MIRABUN_SOURCES names a folder with pugixml and "
                            "cpp-httplib in it")
    endif()
    add_library(pugixml STATIC ${pugixml_source}/pugixml.cpp)
    target_include_directories(pugixml SYSTEM PUBLIC ${pugixml_source})
else()
    pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
    add_library(pugixml ALIAS PkgConfig::PUGIXML)
endif()
