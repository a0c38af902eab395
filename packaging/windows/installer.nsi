; SPDX-FileCopyrightText: 2026 Orvenal Technology Services
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer: the licence on a page of its own first, then the program under Program
; Files, a Start menu entry, an uninstaller and an entry in Apps & features, with the licence
; beside the program. Over an earlier or the same version it upgrades that install: the earlier
; one's own uninstaller removes what it installed first, so that no file of it stays and one
; install remains, in its folder (or in the one given with /D=). It changes nothing while the
; program runs, nor does its uninstaller; nor does it on a Windows older than the program
; needs, over a newer version, or while another of its installers or uninstallers runs.
;   makensis -DVERSION=... -DYEAR=... -DEXE=... -DLICENCE=... -DOUT=... installer.nsi
; Installs silently with /S; the uninstaller takes /S too and removes all it added. Neither
; reports what it did not do: every write and every removal is checked, and a run that stops
; ends with its cause's exit code (below), never 0.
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
; No file is ever skipped: a write that fails is reported (SetOverwrite try, in the section,
; brings it back to the script, flagged).
AllowSkipFiles off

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

; Exit codes. NSIS's own: 0 done, 1 cancelled by the user, 2 stopped by NSIS itself. Ours start
; at 10, one for each cause, so that no cause reads as another.
!define EXIT_OLD_WINDOWS 10       ; Windows older than 10 version 1809
!define EXIT_NEWER_INSTALLED 11   ; a newer version is installed
!define EXIT_RUNNING 12           ; the program is running
!define EXIT_BUSY 13              ; another installer or uninstaller of it is running
!define EXIT_EARLIER_STAYS 14     ; the earlier install could not be removed
!define EXIT_NOT_WRITTEN 15       ; a file could not be written
!define EXIT_ENTRY_NOT_WRITTEN 16 ; the Apps & features entry could not be written
!define EXIT_FOLDER_TAKEN 17      ; the folder, outside Program Files, holds files of others
!define EXIT_FOLDER_OPEN 18       ; that folder could not be closed to all but administrators
!define EXIT_NOT_REMOVED 19       ; the uninstaller could not remove a file or folder
!define EXIT_ENTRY_STAYS 20       ; the uninstaller could not remove the Apps & features entry

; Named mutexes in the global namespace, which every session sees. The program holds RUNNING
; from its start to its end (gui/platform/win32/WindowSystem.cpp names it too); an installer
; or uninstaller holds SETUP for as long as it runs.
!define RUNNING_MUTEX "Global\OrvenalKestrineRunning"
!define SETUP_MUTEX "Global\OrvenalKestrineSetup"
; How long one waits for another to end before it gives up, in milliseconds: an uninstall that
; has just returned still removes its own file for a moment (see FinishRemoval).
!define SETUP_WAIT 10000
; Every allowed entry, then a protected DACL: SYSTEM and the Administrators full control, the
; Users read and execute, nothing inherited from the parent; owned by the Administrators.
!define ADMINISTRATORS_ONLY "O:BAD:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"
!define SYNCHRONIZE 0x00100000
!define WAIT_OBJECT_0 0
!define WAIT_ABANDONED 0x80
!define ERROR_FILE_NOT_FOUND 2
!define ERROR_ALREADY_EXISTS 183
!define SE_FILE_OBJECT 1
; OWNER_SECURITY_INFORMATION, DACL_SECURITY_INFORMATION and PROTECTED_DACL_SECURITY_INFORMATION
!define OWNER_AND_PROTECTED_DACL 0x80000005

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

; "yes" once this run has begun to write files: from then on a failure removes what it wrote.
Var writing
; The earlier install's folder, read before its uninstaller removes its Apps entry.
Var earlierFolder
; In the uninstaller: "yes" when it runs from the file it is to remove, and when an installer
; runs it, to upgrade.
Var inPlace
Var forInstaller

; One installer or uninstaller at a time, in whatever session: a second one waits a while for
; the first to end, then stops. The mutex is this process's until it ends. One that cannot be
; opened counts as held.
!macro ONE_AT_A_TIME UN
Function ${UN}OneAtATime
    System::Call 'kernel32::CreateMutexW(p 0, i 0, w "${SETUP_MUTEX}") p .r0'
    retry:
    System::Call 'kernel32::WaitForSingleObject(p r0, i ${SETUP_WAIT}) i .r1'
    ; Abandoned: one that was stopped half-way, whose mutex is now this one's.
    ${If} $1 = ${WAIT_OBJECT_0}
    ${OrIf} $1 = ${WAIT_ABANDONED}
        Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "Another installer or uninstaller of ${NAME} is running. Let it finish, then choose Retry." \
        /SD IDCANCEL IDRETRY retry
    SetErrorLevel ${EXIT_BUSY}
    Quit
FunctionEnd
!macroend
!insertmacro ONE_AT_A_TIME ""
!insertmacro ONE_AT_A_TIME "un."

; Whether the program runs. Its mutex tells of every copy, wherever it was started from and in
; whatever session, and cannot race: the program holds it from its start to its end. Its file
; is looked at too, for a copy the mutex cannot tell of: another user's, which found the
; mutex made by the first and could not open it, or a version from before the mutex; Windows
; keeps a running program's file open without sharing it for writing. Called before anything
; is changed and again right before the first file is written or removed. While the program
; runs, the user is asked to close it, and nothing has been changed since the last call.
!macro CLOSED_OR_QUIT UN
Function ${UN}ProgramClosed
    retry:
    System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${RUNNING_MUTEX}") p .r0 ?e'
    Pop $1
    ${If} $0 P<> 0
        System::Call 'kernel32::CloseHandle(p r0)'
        Goto running
    ${EndIf}
    ; Not found is the one answer that says it does not run (another user's mutex answers
    ; access denied).
    ${If} $1 <> ${ERROR_FILE_NOT_FOUND}
        Goto running
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\${PROGRAM}"
        ClearErrors
        FileOpen $0 "$INSTDIR\${PROGRAM}" a
        ${If} ${Errors}
            Goto running
        ${EndIf}
        FileClose $0
    ${EndIf}
    Return
    running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${NAME} is running. Close it, then choose Retry." /SD IDCANCEL IDRETRY retry
    SetErrorLevel ${EXIT_RUNNING}
    Quit
FunctionEnd
!macroend
!insertmacro CLOSED_OR_QUIT ""
!insertmacro CLOSED_OR_QUIT "un."

; Whether the folder $R0 holds anything: $R9 is "yes" when it is empty or not there.
!macro FOLDER_EMPTY UN
Function ${UN}FolderEmpty
    StrCpy $R9 yes
    ClearErrors
    FindFirst $R1 $R2 "$R0\*.*"
    ${DoWhile} $R2 != ""
        ${If} $R2 != "."
        ${AndIf} $R2 != ".."
            StrCpy $R9 no
            ${ExitDo}
        ${EndIf}
        FindNext $R1 $R2
    ${Loop}
    FindClose $R1
FunctionEnd
!macroend
!insertmacro FOLDER_EMPTY ""
!insertmacro FOLDER_EMPTY "un."

; INSTRUCTION writes PATH; until it has, the user may retry, or the run ends (WriteFailed).
!macro WRITTEN PATH INSTRUCTION
    ${Do}
        ClearErrors
        ${INSTRUCTION}
        ${IfNot} ${Errors}
            ${ExitDo}
        ${EndIf}
        StrCpy $R0 "${PATH}"
        Call WriteFailed
    ${Loop}
!macroend

; INSTRUCTION writes to the Apps entry.
!macro ENTRY INSTRUCTION
    ClearErrors
    ${INSTRUCTION}
    ${If} ${Errors}
        Call EntryFailed
    ${EndIf}
!macroend

; Qt, which the program is built on, needs Windows 10 version 1809 (build 17763) or later: on
; an older Windows the program would install and then fail to start. An installed version newer
; than this one is never replaced by it.
Function .onInit
    ${IfNot} ${AtLeastWin10}
    ${OrIfNot} ${AtLeastBuild} 17763
        MessageBox MB_OK|MB_ICONSTOP \
            "${NAME} needs Windows 10, version 1809, or a later Windows. Nothing has been installed." \
            /SD IDOK
        SetErrorLevel ${EXIT_OLD_WINDOWS}
        Quit
    ${EndIf}
    Call OneAtATime
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "DisplayVersion"
    ${If} $0 != ""
        ${VersionCompare} "${VERSION}" "$0" $1
        ${If} $1 == 2
            MessageBox MB_OK|MB_ICONSTOP \
                "${NAME} $0 is installed, which is newer than this version, ${VERSION}. Nothing has been changed. To go back to ${VERSION}, uninstall $0 first." \
                /SD IDOK
            SetErrorLevel ${EXIT_NEWER_INSTALLED}
            Quit
        ${EndIf}
    ${EndIf}
    Call ProgramClosed
FunctionEnd

; The earlier install is removed by its own uninstaller, run in place (_?=) so that it is
; waited for and its exit code is its own: it removes exactly what that version installed,
; wherever that was. Told it runs for an installer (/upgrade), it leaves the one-at-a-time
; mutex to this installer, which holds it, and itself to be removed here: run in place, it
; cannot remove its own file. Uninstallers from before this one checked nothing and ended with
; 0 whatever they left, so what it installed is looked for too.
Function RemoveEarlier
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == ""
    ${OrIfNot} ${FileExists} "$0\uninstall.exe"
        Return
    ${EndIf}
    ClearErrors
    ExecWait '"$0\uninstall.exe" /S /upgrade _?=$0' $1
    ${If} ${Errors}
        StrCpy $1 ${EXIT_EARLIER_STAYS}
    ${EndIf}
    ${If} $1 = 0
        ClearErrors
        EnumRegKey $2 HKLM "${UNINSTALL_KEY}" 0
        ${IfNot} ${Errors}
        ${OrIf} ${FileExists} "$0\${PROGRAM}"
        ${OrIf} ${FileExists} "$0\LICENSE.txt"
            StrCpy $1 ${EXIT_EARLIER_STAYS}
        ${EndIf}
    ${EndIf}
    ${If} $1 = 0
        ClearErrors
        Delete "$0\uninstall.exe"
        ${If} ${Errors}
        ${OrIf} ${FileExists} "$0\uninstall.exe"
            StrCpy $1 ${EXIT_EARLIER_STAYS}
        ${EndIf}
    ${EndIf}
    ${If} $1 <> 0
        MessageBox MB_OK|MB_ICONSTOP \
            "The installed ${NAME} could not be removed (in $0). Nothing has been installed." /SD IDOK
        ${If} $1 <> ${EXIT_RUNNING}
            StrCpy $1 ${EXIT_EARLIER_STAYS}
        ${EndIf}
        SetErrorLevel $1
        Quit
    ${EndIf}
    ; A folder that still holds files of its user's stays, with them.
    RMDir "$0"
FunctionEnd

Function SkipWhenUpgrading
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 "" +2
    Abort ; the folder is the earlier install's: no page to choose another
FunctionEnd

; $R9 is "yes" when the folder is inside Program Files, whose permissions let only
; administrators change what is in it, and which a folder made there inherits. A name that only
; looks different (a short name) counts as outside: its folder is closed off needlessly, but
; never left open.
Function InProgramFiles
    GetFullPathName $R8 "$INSTDIR"
    StrCpy $R9 no
    StrLen $R7 "$PROGRAMFILES64\"
    StrCpy $R6 "$R8" $R7
    ${If} $R6 == "$PROGRAMFILES64\"
        StrCpy $R9 yes
    ${EndIf}
    StrLen $R7 "$PROGRAMFILES32\"
    StrCpy $R6 "$R8" $R7
    ${If} $R6 == "$PROGRAMFILES32\"
        StrCpy $R9 yes
    ${EndIf}
FunctionEnd

; Outside Program Files a folder inherits whatever its parent allows, and on a default Windows
; any signed-in user may change what is made under C:\: they could replace the uninstaller,
; which the next installer runs as administrator, or the program, which every user runs. Windows
; users expect to install where they choose (D:\Games), so the folder is not refused: it is made
; as Program Files' own folders are, changeable only by the administrators (MakeFolder). A folder
; that already holds files of others is refused, before anything is changed: closing it would
; take their files from their users, and leaving it open is what must not be.
Function CheckFolder
    Call InProgramFiles
    ${If} $R9 == yes
        Return
    ${EndIf}
    ${If} $INSTDIR == $earlierFolder
        Return
    ${EndIf}
    StrCpy $R0 "$INSTDIR"
    Call FolderEmpty
    ${If} $R9 == no
        MessageBox MB_OK|MB_ICONSTOP \
            "$INSTDIR already holds other files. Outside Program Files, ${NAME} is given a folder of its own, which only administrators may change: choose a new or an empty folder. Nothing has been changed." \
            /SD IDOK
        SetErrorLevel ${EXIT_FOLDER_TAKEN}
        Quit
    ${EndIf}
FunctionEnd

; The install's folder. Outside Program Files it is made with its permissions set as it is
; made, so that nobody else can put a file in it first; a folder already there (empty, or the
; earlier install's with files of its user's) has them set on it and all in it. Nothing of the
; install is written yet: a run that stops here has nothing to undo.
Function MakeFolder
    Call InProgramFiles
    ${If} $R9 == yes
        !insertmacro WRITTEN "$INSTDIR" 'CreateDirectory "$INSTDIR"'
        Return
    ${EndIf}
    System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w "${ADMINISTRATORS_ONLY}", i 1, *p .R1, p 0) i .R2 ?e'
    Pop $R4
    ${If} $R2 = 0
        Goto open
    ${EndIf}
    ${If} ${FileExists} "$INSTDIR\*.*"
        System::Call 'advapi32::GetSecurityDescriptorOwner(p R1, *p .R3, *i .R4) i .R2'
        System::Call 'advapi32::GetSecurityDescriptorDacl(p R1, *i .R4, *p .R5, *i .R6) i .R2'
        System::Call 'advapi32::SetNamedSecurityInfoW(w "$INSTDIR", i ${SE_FILE_OBJECT}, i ${OWNER_AND_PROTECTED_DACL}, p R3, p 0, p R5, p 0) i .R2'
        StrCpy $R4 "$R2"
    ${Else}
        ${GetParent} "$INSTDIR" $R3
        CreateDirectory "$R3"
        ; SECURITY_ATTRIBUTES on 64 bits: its length, padding, the descriptor, inherit, padding.
        System::Call '*(i 24, &v4, p R1, i 0, &v4) p .R3'
        System::Call 'kernel32::CreateDirectoryW(w "$INSTDIR", p R3) i .R2 ?e'
        Pop $R4
        System::Free $R3
        ${If} $R2 <> 0
            StrCpy $R4 0
        ${ElseIf} $R4 = ${ERROR_ALREADY_EXISTS}
            ; made by someone else since CheckFolder looked: not this install's to use
            System::Call 'kernel32::LocalFree(p R1)'
            MessageBox MB_OK|MB_ICONSTOP \
                "$INSTDIR was made by another program while ${NAME} was being installed. Choose another folder." \
                /SD IDOK
            SetErrorLevel ${EXIT_FOLDER_TAKEN}
            Quit
        ${EndIf}
    ${EndIf}
    System::Call 'kernel32::LocalFree(p R1)'
    ${If} $R4 = 0
        Return
    ${EndIf}
    open:
    MessageBox MB_OK|MB_ICONSTOP \
        "$INSTDIR could not be made changeable by administrators only (error $R4). ${NAME} has not been installed." \
        /SD IDOK
    SetErrorLevel ${EXIT_FOLDER_OPEN}
    Quit
FunctionEnd

; A run that stops after it began to write leaves nothing of itself: what it wrote is removed
; again, so that no file stays that no Apps entry accounts for, and no Apps entry names an
; install that is not there. The earlier install, if any, was removed before (by its own
; uninstaller): the user is left with none, and told so by the code. As a file that could not
; be written may be held by another program, this is as far as it can go; what it cannot
; remove stays.
Function Undo
    ${If} $writing == yes
        Delete "$SMPROGRAMS\${NAME}.lnk"
        Delete "$INSTDIR\uninstall.exe"
        Delete "$INSTDIR\LICENSE.txt"
        Delete "$INSTDIR\${PROGRAM}"
        RMDir "$INSTDIR"
    ${EndIf}
FunctionEnd

; $R0 could not be written. Returns when the user chooses Retry; otherwise this run ends here.
Function WriteFailed
    MessageBox MB_RETRYCANCEL|MB_ICONSTOP \
        "$R0 could not be written: another program may have it open. Close it, then choose Retry. Cancel removes what has been written, and leaves ${NAME} not installed." \
        /SD IDCANCEL IDRETRY retry
    Call Undo
    SetErrorLevel ${EXIT_NOT_WRITTEN}
    Quit
    retry:
FunctionEnd

Function EntryFailed
    MessageBox MB_OK|MB_ICONSTOP \
        "The entry of ${NAME} in Apps & features could not be written. What has been written is removed again: ${NAME} is not installed." \
        /SD IDOK
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    Call Undo
    SetErrorLevel ${EXIT_ENTRY_NOT_WRITTEN}
    Quit
FunctionEnd

; NSIS stops the section itself when a file's data cannot be written (a full disk): that run
; leaves nothing of itself either, and ends with NSIS's own code.
Function .onInstFailed
    Call Undo
FunctionEnd

Section
    SetShellVarContext all
    ; A file that cannot be written is skipped with the error flag set, for WRITTEN to report.
    SetOverwrite try
    ReadRegStr $earlierFolder HKLM "${UNINSTALL_KEY}" "InstallLocation"
    Call ProgramClosed
    Call CheckFolder
    Call RemoveEarlier
    ; The program may have been started while the earlier install was being removed.
    Call ProgramClosed
    Call MakeFolder
    StrCpy $writing yes
    !insertmacro WRITTEN "$INSTDIR" 'SetOutPath "$INSTDIR"'
    !insertmacro WRITTEN "$INSTDIR\${PROGRAM}" 'File "/oname=${PROGRAM}" "${EXE}"'
    !insertmacro WRITTEN "$INSTDIR\LICENSE.txt" 'File "/oname=LICENSE.txt" "${LICENCE}"'
    !insertmacro WRITTEN "$INSTDIR\uninstall.exe" 'WriteUninstaller "$INSTDIR\uninstall.exe"'
    !insertmacro WRITTEN "$SMPROGRAMS\${NAME}.lnk" 'CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${PROGRAM}"'
    ; Only now that every file is in place does the Apps entry say this version is installed.
    !insertmacro ENTRY 'WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"'
    !insertmacro ENTRY 'WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"'
    !insertmacro ENTRY 'WriteRegStr HKLM "${UNINSTALL_KEY}" "HelpLink" "${WEBSITE}"'
    !insertmacro ENTRY 'WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${WEBSITE}"'
    !insertmacro ENTRY 'WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM}"'
    !insertmacro ENTRY 'WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"'
    !insertmacro ENTRY `WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'`
    ; Run in place, so that whoever runs it waits for it and gets its exit code (see
    ; FinishRemoval).
    !insertmacro ENTRY `WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S _?=$INSTDIR'`
    !insertmacro ENTRY 'WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1'
    !insertmacro ENTRY 'WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1'
    ; Apps & features shows the size in KiB: of every file in the folder, the uninstaller too.
    !insertmacro ENTRY '${GetSize} "$INSTDIR" "/S=0K /G=0" $0 $1 $2'
    !insertmacro ENTRY 'WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0'
    !insertmacro ENTRY 'WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"'
SectionEnd

; The uninstaller.
;
; Whoever runs the Apps entry's QuietUninstallString (winget, Intune, a script) waits for the
; process it starts and reads its exit code. Started plainly, an NSIS uninstaller copies itself
; to a temporary folder, starts the copy and ends at once with 0, before NSIS runs any of this
; script: nobody would learn its result. So the command runs it in place (_?=), and it is
; waited for. Run in place it cannot remove its own file, nor so the folder: the file of a
; running program can be neither removed nor renamed, on Windows as under Wine (NSIS keeps it
; open without sharing its removal, and Windows maps it). A temporary copy of its own, waited
; for, could not remove it either while this process runs from it. So this process removes
; everything else and checks each removal, and its exit code tells what it did; then a copy
; of it, started just before the Apps entry goes, waits for this process to end and removes the
; uninstaller and the empty folder a moment after its caller has been told (FinishRemoval). An
; uninstall that returned 0 has removed the program, its licence, its Start menu entry and its
; Apps entry; what it leaves for that moment is its own file, in its folder. (Marked to be
; removed at the next restart instead, the file would take with it an install made into the
; same folder before then. Should whatever ran the command end every process it started as it
; returns, the file and the folder stay, and nothing else.) Started plainly, as UninstallString
; does for a user, its copy runs from the temporary folder and removes all itself.

; The temporary copy started by an uninstaller that ran in place. It waits for the one-at-a-time
; mutex, which that uninstaller holds until it ends; holding it, no installer can write into
; the folder meanwhile. The uninstaller's file goes only if the Apps entry went with its
; uninstall, and no install has been made in the same folder meanwhile. Windows lets go of the
; file of a program that ended a moment after it released the mutex: it tries for a while.
; Its own copy is removed at the next restart, as NSIS removes the copies it makes itself.
Function un.FinishRemoval
    System::Call 'kernel32::CreateMutexW(p 0, i 0, w "${SETUP_MUTEX}") p .r0'
    System::Call 'kernel32::WaitForSingleObject(p r0, i 600000) i .r1'
    ${If} $1 = ${WAIT_OBJECT_0}
    ${OrIf} $1 = ${WAIT_ABANDONED}
        ReadRegStr $2 HKLM "${UNINSTALL_KEY}" "InstallLocation"
        ${If} $2 != $INSTDIR
            StrCpy $3 0
            ${Do}
                Delete "$INSTDIR\uninstall.exe"
                ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
                ${OrIf} $3 >= 100
                    ${ExitDo}
                ${EndIf}
                IntOp $3 $3 + 1
                Sleep 100
            ${Loop}
            RMDir "$INSTDIR"
        ${EndIf}
    ${EndIf}
    Delete /REBOOTOK "$EXEPATH"
    RMDir /REBOOTOK "$EXEDIR"
    Quit
FunctionEnd

; Starts FinishRemoval in a copy of this uninstaller, in a folder of its own.
Function un.StartFinisher
    ${Do}
        GetTempFileName $R1
        Delete "$R1"
        ClearErrors
        CreateDirectory "$R1"
        CopyFiles /SILENT "$EXEPATH" "$R1\uninstall.exe"
        ${IfNot} ${Errors}
            Exec '"$R1\uninstall.exe" /S /finish _?=$INSTDIR'
        ${EndIf}
        ${IfNot} ${Errors}
            ${ExitDo}
        ${EndIf}
        StrCpy $R0 "$INSTDIR\uninstall.exe"
        Call un.RemoveFailed
    ${Loop}
FunctionEnd

; $R0 could not be removed. Returns when the user chooses Retry; otherwise this run ends here,
; and the Apps entry stays, with the uninstaller, to be run again.
Function un.RemoveFailed
    MessageBox MB_RETRYCANCEL|MB_ICONSTOP \
        "$R0 could not be removed: another program may have it open. Close it, then choose Retry. Cancel stops here: ${NAME} stays in Apps & features, to be uninstalled again." \
        /SD IDCANCEL IDRETRY retry
    SetErrorLevel ${EXIT_NOT_REMOVED}
    Quit
    retry:
FunctionEnd

; Removes PATH, a file: NSIS's Delete skips a folder of that name, and sets no error for it.
!macro REMOVED PATH
    ${Do}
        ClearErrors
        Delete "${PATH}"
        ${IfNot} ${Errors}
        ${AndIfNot} ${FileExists} "${PATH}"
            ${ExitDo}
        ${EndIf}
        StrCpy $R0 "${PATH}"
        Call un.RemoveFailed
    ${Loop}
!macroend

; The install's folder, once empty. One that holds files of its user's stays, with them: they
; are not the uninstaller's to remove.
Function un.RemoveFolder
    StrCpy $R0 "$INSTDIR"
    Call un.FolderEmpty
    ${If} $R9 == no
        Return
    ${EndIf}
    ${Do}
        RMDir "$INSTDIR"
        ${IfNot} ${FileExists} "$INSTDIR\*.*"
            ${ExitDo}
        ${EndIf}
        StrCpy $R0 "$INSTDIR"
        Call un.RemoveFailed
    ${Loop}
FunctionEnd

; $R9 is "yes" when the paths $R0 and $R1 name the same file, by its volume and its number on it:
; the path this uninstaller was started by may name it otherwise than _?= does (a short name,
; another drive letter for the same folder).
Function un.SameFile
    StrCpy $R9 no
    ClearErrors
    FileOpen $R2 "$R0" r
    ${If} ${Errors}
        Return
    ${EndIf}
    FileOpen $R3 "$R1" r
    ${IfNot} ${Errors}
        ; BY_HANDLE_FILE_INFORMATION: attributes and three times, then the volume's serial
        ; number at 28 and the file's index at 44.
        System::Call '*(&i52) p .R4'
        System::Call 'kernel32::GetFileInformationByHandle(p R2, p R4) i .R5'
        System::Call '*$R4(&v28, i .R6, &v12, i .R7, i .R8)'
        ${If} $R5 <> 0
            System::Call 'kernel32::GetFileInformationByHandle(p R3, p R4) i .R5'
            System::Call '*$R4(&v28, i .r7, &v12, i .r8, i .r9)'
            ${If} $R5 <> 0
            ${AndIf} "$7 $8 $9" == "$R6 $R7 $R8"
                StrCpy $R9 yes
            ${EndIf}
        ${EndIf}
        System::Free $R4
        FileClose $R3
    ${EndIf}
    FileClose $R2
FunctionEnd

Function un.onInit
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/finish" $R1
    ${IfNot} ${Errors}
        Call un.FinishRemoval
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/upgrade" $R1
    ${If} ${Errors}
        StrCpy $forInstaller no
        Call un.OneAtATime
    ${Else}
        StrCpy $forInstaller yes
    ${EndIf}
    StrCpy $R0 "$EXEPATH"
    StrCpy $R1 "$INSTDIR\uninstall.exe"
    Call un.SameFile
    StrCpy $inPlace $R9
    Call un.ProgramClosed
FunctionEnd

; The licence first and the program after it, so that what stops an uninstall half-way leaves
; the program, its Start menu entry and the Apps entry to uninstall it again; the Apps entry
; last.
Section "Uninstall"
    SetShellVarContext all
    Call un.ProgramClosed
    !insertmacro REMOVED "$INSTDIR\LICENSE.txt"
    !insertmacro REMOVED "$INSTDIR\${PROGRAM}"
    !insertmacro REMOVED "$SMPROGRAMS\${NAME}.lnk"
    ${If} $inPlace == no
        !insertmacro REMOVED "$INSTDIR\uninstall.exe"
        Call un.RemoveFolder
    ${ElseIf} $forInstaller == no
        Call un.StartFinisher
    ${EndIf}
    ; (Run in place for an installer, the installer removes this file and the folder.)
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    ClearErrors
    EnumRegKey $0 HKLM "${UNINSTALL_KEY}" 0
    ${IfNot} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP \
            "The entry of ${NAME} in Apps & features could not be removed." /SD IDOK
        SetErrorLevel ${EXIT_ENTRY_STAYS}
        Quit
    ${EndIf}
SectionEnd
