# The program's icon for Windows, rendered from its SVG at build time: one
# .ico with every size Explorer, the taskbar and the Start menu ask for; and
# the installer's picture made from it.

# Renders `svg` into the icon file `ico`.
function(nuvelta_add_windows_icon svg ico)
    add_custom_command(OUTPUT ${ico}
        COMMAND ${nuvelta_svgtopng} ${svg} ${ico} 16 20 24 32 40 48 64 128 256
        DEPENDS ${nuvelta_svgtopng_target} ${svg}
        COMMENT "Rendering the Windows icon"
        VERBATIM)
endfunction()

# Renders `svg` into the picture of the installer's welcome and finish pages
# (164 × 314, the size NSIS's Modern UI shows), as the target
# nuvelta_installer_picture.
function(nuvelta_add_installer_picture svg bmp)
    add_custom_command(OUTPUT ${bmp}
        COMMAND ${nuvelta_svgtopng} ${svg} ${bmp} 164 314
        DEPENDS ${nuvelta_svgtopng_target} ${svg}
        COMMENT "Rendering the installer's picture"
        VERBATIM)
    add_custom_target(nuvelta_installer_picture DEPENDS ${bmp})
endfunction()
