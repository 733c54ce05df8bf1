# How folders of src/ become targets. Sources are globbed: adding a file needs no change here.

function(slingcart_glob result)
    list(TRANSFORM ARGN REPLACE "(.+)" "${CMAKE_SOURCE_DIR}/src/\\1/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(slingcart_compile_settings target)
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${target} PRIVATE ${SLINGCART_STANDARD_HEADERS})
endfunction()

# One layer of the architecture, made of the given folders.
function(slingcart_library name)
    cmake_parse_arguments(arg "" "" FOLDERS ${ARGN})
    slingcart_glob(sources ${arg_FOLDERS})
    add_library(${name} SHARED ${sources} ${CMAKE_SOURCE_DIR}/cmake/Empty.cpp)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME slingcart-${name} DEFINE_SYMBOL "")
    slingcart_compile_settings(${name})
endfunction()

# The target `<name>-code`: everything in src/programs/<name> but its main.cpp, so that tests can link it too.
function(slingcart_program_code name)
    cmake_parse_arguments(arg "" "" LIBRARIES ${ARGN})
    slingcart_glob(sources programs/${name})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name}-code SHARED ${sources} ${CMAKE_SOURCE_DIR}/cmake/Empty.cpp)
    set_target_properties(${name}-code PROPERTIES DEFINE_SYMBOL "")
    target_link_libraries(${name}-code PUBLIC ${arg_LIBRARIES})
    slingcart_compile_settings(${name}-code)
endfunction()

function(slingcart_program name)
    slingcart_program_code(${ARGV})
    file(GLOB main CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/programs/${name}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${name}-code)
        slingcart_compile_settings(${name})
    endif()
endfunction()
