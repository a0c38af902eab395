; SPDX-FileCopyrightText: 2026 Orvenal Technology Services
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: the licence on a page of its own first, then the program under Program
; Files, a Start menu entry, an uninstaller and an entry in Apps & features, with the licence
; beside the program. Over an earlier or the same version it upgrades that install: the earlier
; one's own uninstaller removes what it installed first, so that no file of it stays and one
; install remains, in its folder (or in the one given with /D=). It changes nothing while the
; program runs, nor does its uninstaller; nor does it on a Windows older than the program
; needs, or over a newer version.
;   makensis -DVERSION=... -DYEAR=... -DEXE=... -DLICENCE=... -DOUT=... installer.nsi
; Installs silently with /S; the uninstaller takes /S too and removes all it added. A silent
; run that changes nothing ends with its reason's exit code: 2 the program is running, 3 the
; Windows is too old, 4 a newer version is installed, 5 the earlier install could not be
; removed.
Unicode true
Target amd64-unicode
RequestExecutionLevel admin
; Its pages are drawn for the scale of the screen they are on, and drawn again when moved to
; another (Windows 10 1703 and later), rather than stretched.
ManifestDPIAware true
ManifestDPIAwareness "PerMonitorV2,System"
SetCompressor /SOLID lzma
; The files are installed with the time of their install, not of the build: the installer
; holds no build's time, and the same program makes the same installer.
SetDateSave off

!include FileFunc.nsh
!include LogicLib.nsh
!include WinVer.nsh
!include WordFunc.nsh

!define NAME "Orvenal Kestrine"
!define PUBLISHER "Orvenal Technology Services"
!define COPYRIGHT "Copyright ${YEAR} ${PUBLISHER}"
!define WEBSITE "https://www.orvenal.example/"
!define PROGRAM "orvenal-kestrine.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvenalKestrine"

Name "${NAME}"
OutFile "${OUT}"
InstallDir "$PROGRAMFILES64\${NAME}"
; An earlier install is upgraded where it is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
Icon "${__FILEDIR__}/orvenal-kestrine.ico"
UninstallIcon "${__FILEDIR__}/orvenal-kestrine.ico"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=1033 "FileDescription" "${NAME} Setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"

; The GPL asks nothing of whoever only runs the program, so the page tells rather than asks
; for agreement: its button goes on.
LicenseData "${LICENCE}"
LicenseText "Orvenal Kestrine is free software. The licence says what you may do with it, and where its source is." "&Next >"
Page license
Page directory SkipWhenUpgrading
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; Qt, which the program is built on, needs Windows 10 version 1809 (build 17763) or later: on
; an older Windows the program would install and then fail to start. An installed version newer
; than this one is never replaced by it.
Function .onInit
    ${IfNot} ${AtLeastWin10}
    ${OrIfNot} ${AtLeastBuild} 17763
        MessageBox MB_OK|MB_ICONSTOP \
            "${NAME} needs Windows 10, version 1809, or a later Windows. Nothing has been installed." \
            /SD IDOK
        SetErrorLevel 3
        Quit
    ${EndIf}
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
    ${If} $0 != ""
        ${VersionCompare} "${VERSION}" "$0" $1
        ${If} $1 == 2
            MessageBox MB_OK|MB_ICONSTOP \
                "${NAME} $0 is installed, which is newer than this version, ${VERSION}. Nothing has been changed. To go back to ${VERSION}, uninstall $0 first." \
                /SD IDOK
            SetErrorLevel 4
            Quit
        ${EndIf}
    ${EndIf}
FunctionEnd

; The earlier install is removed by its own uninstaller, run in place (_?=) so that it is
; waited for and its exit code is its own: it removes exactly what that version installed,
; wherever that was. Run in place, it cannot remove itself: that is done here.
Function RemoveEarlier
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == ""
    ${OrIfNot} ${FileExists} "$0\uninstall.exe"
        Return
    ${EndIf}
    ClearErrors
    ExecWait '"$0\uninstall.exe" /S _?=$0' $1
    ${If} ${Errors}
    ${OrIf} $1 != 0
        MessageBox MB_OK|MB_ICONSTOP \
            "The installed ${NAME} could not be removed (in $0). Nothing has been installed." /SD IDOK
        ${If} $1 == 2
            SetErrorLevel 2 ; the program was running there
        ${Else}
            SetErrorLevel 5
        ${EndIf}
        Quit
    ${EndIf}
    Delete "$0\uninstall.exe"
    RMDir "$0"
FunctionEnd

Function SkipWhenUpgrading
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 "" +2
    Abort ; the folder is the earlier install's: no page to choose another
FunctionEnd

; Windows keeps a running program's file open without sharing it for writing: while it opens
; for writing, the program does not run. Otherwise the user is asked to close it, and nothing
; has been changed yet.
!macro CLOSED_OR_QUIT UN
Function ${UN}ProgramClosed
    IfFileExists "$INSTDIR\${PROGRAM}" 0 closed
    retry:
    ClearErrors
    FileOpen $0 "$INSTDIR\${PROGRAM}" a
    IfErrors 0 open
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${NAME} is running. Close it, then choose Retry." /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
    open:
    FileClose $0
    closed:
FunctionEnd
!macroend
!insertmacro CLOSED_OR_QUIT ""
!insertmacro CLOSED_OR_QUIT "un."

Section
    SetShellVarContext all
    Call ProgramClosed
    Call RemoveEarlier
    SetOutPath "$INSTDIR"
    File "/oname=${PROGRAM}" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENCE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "HelpLink" "${WEBSITE}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${WEBSITE}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; Apps & features shows the size in KiB: of every file in the folder, the uninstaller too.
    ${GetSize} "$INSTDIR" "/S=0K /G=0" $0 $1 $2
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Call un.ProgramClosed
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$INSTDIR\${PROGRAM}"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
