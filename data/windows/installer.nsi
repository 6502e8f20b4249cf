; youbi's installer for Windows, built by scripts/package_windows.sh with Debian's makensis.
; It installs for the current user only, without administrator rights, into
; %LOCALAPPDATA%\Programs\youbi, with a Start menu entry, an optional desktop shortcut and an
; uninstaller that "Apps & features" lists. The uninstaller leaves the settings
; (%APPDATA%\youbi) alone: they are the user's.
;
; Defined by the script (makensis -D...): VERSION, STAGE (the folder with the files to
; install), ICON, LICENCE_PAGE (LICENSE with a paragraph a line), OUTFILE, and WINDOW when
; youbi.exe is there, PICK for its Start menu entry youbi.exe --pick.
; For a silent installation (/S), /DESKTOP adds the desktop shortcut.

Unicode true
; The 64-bit stub: the programs are 64-bit, and a 64-bit Wine runs it as well.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"

!define PRODUCT "曜日確認ツール"
!define PUBLISHER "the youbi developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\youbi"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\youbi"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "youbi ${VERSION}"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} セットアップ"
VIAddVersionKey /LANG=1041 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1041 "LegalCopyright" "Copyright (c) 2026-2027 ${PUBLISHER} (MIT License)"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCE_PAGE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!ifdef WINDOW
  !define MUI_FINISHPAGE_RUN "$INSTDIR\youbi.exe"
!endif
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The pages, the buttons and the licence page's own texts in Japanese, as NSIS has them.
!insertmacro MUI_LANGUAGE "Japanese"

Section "${PRODUCT}" SectionProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
!ifdef WINDOW
  File "${STAGE}/youbi.exe"
!endif
  File "${STAGE}/youbi-format.exe"
  File "${STAGE}/youbi.ico"
  File "${STAGE}/README.txt"
  File "${STAGE}/LICENSE"
  File "${STAGE}/THIRD-PARTY-NOTICES"
  SetOutPath "$INSTDIR\manual"
  File "${STAGE}/manual/*.txt"
  SetOutPath "$INSTDIR\data"
  File "${STAGE}/data/syukujitsu-*.csv"
  File "${STAGE}/data/syukujitsu-*.md"
  SetOutPath "$INSTDIR"

  WriteUninstaller "$INSTDIR\Uninstall.exe"

!ifdef WINDOW
  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\youbi.exe" "" "$INSTDIR\youbi.exe" 0
!endif
!ifdef PICK
  CreateShortCut "$SMPROGRAMS\日付を選んでコピー.lnk" "$INSTDIR\youbi.exe" "--pick" \
    "$INSTDIR\youbi.exe" 0
!endif

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\youbi.ico"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "https://youbi.example.org/"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size "Apps & features" shows, in KiB, of what was just installed.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

!ifdef WINDOW
Section /o "デスクトップにショートカットを作る" SectionDesktop
  CreateShortCut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\youbi.exe" "" "$INSTDIR\youbi.exe" 0
SectionEnd

Function .onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/DESKTOP" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SectionDesktop}
  ${EndIf}
FunctionEnd
!endif

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$SMPROGRAMS\日付を選んでコピー.lnk"
  Delete "$DESKTOP\${PRODUCT}.lnk"

  Delete "$INSTDIR\youbi.exe"
  Delete "$INSTDIR\youbi-format.exe"
  Delete "$INSTDIR\youbi.ico"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE"
  Delete "$INSTDIR\THIRD-PARTY-NOTICES"
  Delete "$INSTDIR\manual\*.txt"
  RMDir "$INSTDIR\manual"
  Delete "$INSTDIR\data\syukujitsu-*.csv"
  Delete "$INSTDIR\data\syukujitsu-*.md"
  RMDir "$INSTDIR\data"
  Delete "$INSTDIR\Uninstall.exe"
  ; Only when empty: whatever else the user put there stays.
  RMDir "$INSTDIR"

  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
