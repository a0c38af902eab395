; SPDX-FileCopyrightText: 2026 Orvenal Technology Services
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: the licence on a page of its own first, then the program under Program
; Files, a Start menu entry, an uninstaller and an entry in Apps & features, with the licence
; beside the program. Over an earlier install it upgrades that one, in its folder. It changes
; nothing while the program runs, nor does its uninstaller.
;   makensis -DVERSION=... -DEXE=... -DLICENCE=... -DOUT=... installer.nsi
; Installs silently with /S; the uninstaller takes /S too and removes all it added. A silent
; run that finds the program running ends with exit code 2 and changes nothing.
Unicode true
Target amd64-unicode
RequestExecutionLevel admin
ManifestDPIAware true
SetCompressor /SOLID lzma
; The files are installed with the time of their install, not of the build: the installer
; holds no build's time, and the same program makes the same installer.
SetDateSave off

!define NAME "Orvenal Kestrine"
!define PUBLISHER "Orvenal Technology Services"
!define COPYRIGHT "Copyright 2026 ${PUBLISHER}"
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
    SetOutPath "$INSTDIR"
    File "/oname=${PROGRAM}" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENCE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; Apps & features shows the size in KiB.
    SectionGetSize 0 $0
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
