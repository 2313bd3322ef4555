# Compiling sources in batches: a batch is one translation unit that includes
# several sources, so the headers they share are parsed and the templates
# they share instantiated once for all of them, which is most of what a
# source costs. cmake/unity_batches.cmake (written by
# scripts/plan-unity-batches) says which sources of each target go together:
# only sources that declare no file-level name in common, so that batched
# they mean what they mean alone. A source it does not name, or one with
# compile options of its own, is compiled on its own.
#
# A batch names its sources relative to the tree's root (the include path
# every target has), so two clones of the tree write the same batches and
# the compiler cache serves one from the other.
include(${CMAKE_SOURCE_DIR}/cmake/unity_batches.cmake)

function(dtv_compile_in_batches target)
  get_target_property(sources ${target} SOURCES)
  set(batch_files "")
  set(index 0)
  foreach(batch IN LISTS DTV_BATCHES_${target})
    string(REPLACE "|" ";" members "${batch}")
    set(content "")
    set(batched "")
    foreach(member IN LISTS members)
      set(path ${CMAKE_SOURCE_DIR}/${member})
      get_source_file_property(own_options ${path} COMPILE_OPTIONS)
      if(path IN_LIST sources AND NOT own_options)
        string(APPEND content "#include \"${member}\"\n")
        list(APPEND batched ${path})
      endif()
    endforeach()
    list(LENGTH batched count)
    if(count GREATER 1)
      set(batch_file ${CMAKE_CURRENT_BINARY_DIR}/batches/${target}_${index}.cpp)
      # Written only when its text changes, so a new configure rebuilds nothing.
      file(CONFIGURE OUTPUT ${batch_file} CONTENT "${content}" @ONLY)
      set_source_files_properties(${batched} PROPERTIES HEADER_FILE_ONLY ON)
      # GCC holds a class of an included source that uses a type of its
      # unnamed namespace for one of a header, which other sources could
      # define otherwise; a batched source is no header.
      set_source_files_properties(${batch_file} PROPERTIES
        COMPILE_OPTIONS "$<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>")
      list(APPEND batch_files ${batch_file})
      math(EXPR index "${index} + 1")
    endif()
  endforeach()
  target_sources(${target} PRIVATE ${batch_files})
endfunction()
