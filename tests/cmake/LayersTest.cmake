# The include check refuses each kind of upward or sideways include and lets the downward ones through. Run by ctest
# as `cmake -P`, with LAYERS naming the check and WORK a scratch folder.
set(cases
    "cardteam/Screen.cpp|app/GameManager.h|refused"
    "franchise/Screen.cpp|app/UIManager.h|refused"
    "gateway/Client.cpp|app/navigation/StateFactory.h|refused"
    "shell/State.cpp|app/GameManager.h|refused"
    "ui/Bar.cpp|records/cardteam/Hub.h|refused"
    "records/cardteam/Hub.cpp|shell/ShellHooks.h|refused"
    "shell/State.cpp|gateway/client/NetworkManager.h|refused"
    "ui/Bar.cpp|shell/ShellHooks.h|refused"
    "franchise/Screen.cpp|cardteam/card/UICard.h|refused"
    "cardteam/Screen.cpp|franchise/leagues/FranchiseManager.h|refused"
    "cardteam/Screen.cpp|../app/GameManager.h|refused"
    "cardteam/Screen.cpp|<app/GameManager.h>|refused"
    "app/screens/ProfileScreen.cpp|cardteam/card/UICard.h|refused"
    "app/screens/ProfileScreen.cpp|<franchise/leagues/FranchiseManager.h>|refused"
    "cardteam/Screen.cpp|shell/ShellHooks.h|allowed"
    "cardteam/Screen.cpp|devtools/DebugInfo.h|allowed"
    "franchise/Screen.cpp|records/franchise/League.h|allowed"
    "shell/State.cpp|records/cardteam/Hub.h|allowed"
    "cardteam/Screen.cpp|<QtQuick/QQuickItem>|allowed"
    "app/CardTeamWiring.cpp|cardteam/card/UICard.h|allowed"
    "app/screens/HomeScreen.cpp|franchise/leagues/FranchiseManager.h|allowed")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 file)
    list(GET case 1 included)
    list(GET case 2 expected)
    file(REMOVE_RECURSE ${WORK})
    foreach(folder engine sdk sdkscene ui records shell gateway franchise cardteam devtools app)
        file(MAKE_DIRECTORY ${WORK}/src/${folder})
    endforeach()
    # In quotes unless the case gives its brackets.
    if(NOT included MATCHES "^<")
        set(included "\"${included}\"")
    endif()
    file(WRITE ${WORK}/src/${file} "#include ${included}\n")
    execute_process(COMMAND ${LAYERS} ${WORK}/src RESULT_VARIABLE failed ERROR_VARIABLE said)
    if(expected STREQUAL "refused" AND NOT failed)
        message(SEND_ERROR "src/${file} including ${included} passed the check")
    elseif(expected STREQUAL "allowed" AND failed)
        message(SEND_ERROR "src/${file} including ${included} failed the check: ${said}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
