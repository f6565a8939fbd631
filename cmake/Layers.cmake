# murkon_layer(<name> [USES <layer>...]) makes the library murkon_<name> of everything under src/<name>.
#
# Its include path holds a link to that one folder instead of src/, so a layer that reaches for a header of a layer
# that it doesn't use fails to compile.
function(murkon_layer name)
    cmake_parse_arguments(LAYER "" "" "USES" ${ARGN})
    set(includes ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${includes})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${includes}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    if(sources)
        add_library(murkon_${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(murkon_${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(murkon_${name} ${scope} ${includes})
    foreach(layer IN LISTS LAYER_USES)
        target_link_libraries(murkon_${name} ${scope} murkon_${layer})
    endforeach()
endfunction()
