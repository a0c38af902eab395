; SPDX-FileCopyrightText: 2026 Orvenal Technology Services
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: the licence on a page of its own first, then the program under Program
; Files, a Start menu entry, an uninstaller and an entry in Apps & features, with the licence
; beside the program.
;   makensis -DVERSION=... -DEXE=... -DLICENCE=... -DOUT=... installer.nsi
; Installs silently with /S; the uninstaller takes /S too and removes all it added.
Unicode true
Target amd64-unicode
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!define NAME "Orvenal Kestrine"
!define PUBLISHER "Orvenal Technology Services"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\OrvenalKestrine"

Name "${NAME}"
OutFile "${OUT}"
InstallDir "$PROGRAMFILES64\${NAME}"
Icon "${__FILEDIR__}/orvenal-kestrine.ico"
UninstallIcon "${__FILEDIR__}/orvenal-kestrine.ico"

; The GPL asks nothing of whoever only runs the program, so the page tells rather than asks
; for agreement: its button goes on.
LicenseData "${LICENCE}"
LicenseText "Orvenal Kestrine is free software. The licence says what you may do with it, and where its source is." "&Next >"
Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File "/oname=orvenal-kestrine.exe" "${EXE}"
    File "/oname=LICENSE.txt" "${LICENCE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\orvenal-kestrine.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvenal-kestrine.exe"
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
    Delete "$SMPROGRAMS\${NAME}.lnk"
    Delete "$INSTDIR\orvenal-kestrine.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
