# GCC's "undefined" set leaves out float-to-int overflow (a huge coordinate cast to a cell index),
# so it is named on its own.
set(TILVANE_SANITIZERS address,undefined,float-cast-overflow)

function(tilvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(TILVANE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=${TILVANE_SANITIZERS}
                                             -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(${target} PRIVATE -fsanitize=${TILVANE_SANITIZERS})
  endif()
endfunction()

# Sanitizers must be on the link line of every executable that links sanitized libraries.
if(TILVANE_SANITIZE)
  add_compile_options(-fsanitize=${TILVANE_SANITIZERS} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TILVANE_SANITIZERS})
endif()
