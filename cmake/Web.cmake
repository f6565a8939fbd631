# What every target needs under Emscripten.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The system's include folder would hide Emscripten's C library, so the few header libraries that the engine uses are
# linked into a folder of their own.
set(headers ${PROJECT_BINARY_DIR}/include/libraries)
file(MAKE_DIRECTORY ${headers})
foreach(header nlohmann/json.hpp rapidxml/rapidxml.hpp stb/stb_image.h)
    cmake_path(GET header PARENT_PATH library)
    find_path(${library}_HEADERS ${header} PATHS /usr/local/include /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(CREATE_LINK ${${library}_HEADERS}/${library} ${headers}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${headers})
