# Lets the users of `target` include the headers in `folder` as "<folder's name>/...", and nothing that lies beside
# that folder. This is what keeps a layer from including one that it does not link.
function(zentrik_export_headers target scope folder)
    cmake_path(GET folder FILENAME name)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# zentrik_library(<name> [USES <targets seen by its users too>...] [PRIVATE <targets it keeps to itself>...])
# Makes a library of the folder <name>, or of the current folder if that is <name>. A main.cpp is left to its program.
function(zentrik_library name)
    cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR})
    if(IS_DIRECTORY ${folder}/${name})
        set(folder ${folder}/${name})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    zentrik_export_headers(${name} PUBLIC ${folder})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()
