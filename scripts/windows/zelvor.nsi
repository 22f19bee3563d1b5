; The Windows installer of Zelvor (NSIS 3), made by package.sh:
;   makensis -DVERSION=0.1 -DSOURCE=<package folder> -DOUTFILE=<setup.exe> -DICON=<zelvor.ico>
;            -DUNINSTALL_LIST=<nsh file> zelvor.nsi
; Installs the package folder for all users under Program Files, with a Start-menu folder (the program and its
; uninstaller), the .amtz matrices files opening in Zelvor, and an entry in the system's list of programs. The
; uninstaller removes exactly the files it installed (UNINSTALL_LIST, made from the package folder) and the folders
; left empty, never a folder's other contents; each user's ledger and texts (in %LOCALAPPDATA%\zelvor) are theirs
; and stay.

; A 64-bit installer for a 64-bit program: 32-bit Windows refuses it before it starts.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include "MUI2.nsh"

!define PRODUCT "Zelvor"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Zelvor"
!define FILE_CLASS "Zelvor.Matrices"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "Software\${PRODUCT}" "InstallDir"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\zelvor.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

Function .onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Function un.onInit
    SetRegView 64
    SetShellVarContext all
FunctionEnd

Section "Zelvor"
    SetOutPath "$INSTDIR"
    File /r "${SOURCE}\*.*"
    WriteUninstaller "$INSTDIR\Desinstalar.exe"
    WriteRegStr HKLM "Software\${PRODUCT}" "InstallDir" "$INSTDIR"

    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Zelvor.lnk" "$INSTDIR\zelvor.exe" "" "$INSTDIR\zelvor.exe" 0
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Desinstalar Zelvor.lnk" "$INSTDIR\Desinstalar.exe"

    ; Matrices files (.amtz) open in Zelvor, which replays their searches.
    WriteRegStr HKLM "Software\Classes\.amtz" "" "${FILE_CLASS}"
    WriteRegStr HKLM "Software\Classes\${FILE_CLASS}" "" "Matrices de Zelvor"
    WriteRegStr HKLM "Software\Classes\${FILE_CLASS}\DefaultIcon" "" "$INSTDIR\zelvor.exe,0"
    WriteRegStr HKLM "Software\Classes\${FILE_CLASS}\shell\open\command" "" '"$INSTDIR\zelvor.exe" "%1"'

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Zelvor"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zelvor.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Desinstalar.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Desinstalar.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

    ; The shell shows the new file type's icon at once.
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}\Zelvor.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\Desinstalar Zelvor.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"

    ; The file type goes only while it is still Zelvor's.
    ReadRegStr $0 HKLM "Software\Classes\.amtz" ""
    StrCmp $0 "${FILE_CLASS}" 0 +2
        DeleteRegKey HKLM "Software\Classes\.amtz"
    DeleteRegKey HKLM "Software\Classes\${FILE_CLASS}"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "Software\${PRODUCT}"

    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\Desinstalar.exe"
    RMDir "$INSTDIR"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
