# The editor's own help: one topic per menu command and per dialog, addressed by the context
# numbers the editor passes to WinHelp (the help-context table of the main frame and the
# dialogs' help ids). Keys are those of the default keymap; Options | Keyboard changes them.
.title Vexa Help

.topic 50177 contents Vexa Help Contents
.keywords contents; help index; index
Vexa is an editor for programmers: it edits any number of text files of any size in windows
of its own, marks and moves text in lines, columns and streams, searches with regular
expressions, runs compilers, make and tools, records keyboard macros and runs macro scripts.

Menus: {menu_file|File}, {menu_edit|Edit}, {menu_view|View}, {menu_options|Options},
{menu_macros|Macros}, {menu_tools|Tools}, {menu_compiler|Compiler}, {menu_project|Project},
{menu_spelling|Spelling}, {menu_window|Window} and {menu_help|Help}.

Press F1 on a highlighted menu item, or in any dialog, to see its topic here. The keys of
the default keymap are listed in {help_keys|Help on Keys}.

# ---------------------------------------------------------------- File
.topic 61481 menu_file File New
.keywords new file; file, new; Ctrl+N
File | New opens an empty document window named "Untitled". Save it with
{file_save_as|Save As} to give it a name.

Key: Ctrl+N. See also the other {contents|menus}.

.topic 61482 file_open File Open
.keywords open; file, open; Ctrl+O
File | Open shows the {dlg_open|Open File dialog}, where one or more files are chosen. A
file that is already open is brought to the front instead of being opened twice. Files can
also be named on the command line (vexa32 -l12 name opens name at line 12) or dropped on
the frame.

Key: Ctrl+O.

.topic 61483 file_close File Close
.keywords close; file, close
File | Close closes the active window. When its document was changed, Vexa asks whether to
save it first; Cancel keeps the window open.

.topic 61484 file_save File Save
.keywords save; file, save; Ctrl+S
File | Save writes the active document to its file; a document without a name asks for
one, as {file_save_as|Save As} does. When backups are on in the
{dlg_editor_options|Editor Options}, the previous copy is kept in the backup folder, and
while you work a timed backup copy is written at the interval set there.

Key: Ctrl+S.

.topic 61485 file_save_as File Save As
.keywords save as; file, save as; rename
File | Save As writes the active document under a new name, chosen in the
{dlg_save_as|Save As dialog}; the window then shows the new name.

.topic 61486 file_save_all File Save All
.keywords save all; file, save all
File | Save All saves every changed document. Documents without a name ask for one.

.topic 61487 file_print File Print
.keywords print; file, print; Ctrl+P
File | Print prints the active document, or the marked block when one is marked, through
the {dlg_print|Print dialog}. A print in progress can be stopped from its abort dialog.

Key: Ctrl+P.

.topic 61488 file_print_setup File Print Setup
.keywords print setup; printer
File | Print Setup chooses the printer and its paper in the {dlg_print_setup|Print Setup
dialog}; the choice is used by later prints.

.topic 61489 file_recent Recent Files
.keywords recent files; file list; last files
The last files closed are listed at the end of the File menu. Choose one to open it again.
The list is kept from one session to the next.

.topic 61490 file_exit File Exit
.keywords exit; quit; close Vexa
File | Exit ends Vexa. Every changed document asks whether to be saved; Cancel keeps Vexa
running. The files still open are opened again at the next start when the start-up option
asks for it.

# ---------------------------------------------------------------- Edit
.topic 58369 menu_edit Edit Undo
.keywords undo; edit, undo; Ctrl+Z
Edit | Undo takes back the last change to the document; repeat it to go further back.
Typing, deleting, pasting and replacing are undone in the steps they were made.

Key: Ctrl+Z. See {edit_redo|Redo}.

.topic 58370 edit_redo Edit Redo
.keywords redo; edit, redo; Ctrl+Y
Edit | Redo makes again the change that {menu_edit|Undo} took back.

Key: Ctrl+Y.

.topic 58371 edit_cut Edit Cut
.keywords cut; clipboard; Ctrl+X; Shift+Del
Edit | Cut moves the marked text to the clipboard. Line, column and stream marks keep their
kind, so a column pasted back is a column again.

Keys: Ctrl+X, Shift+Del.

.topic 58372 edit_copy Edit Copy
.keywords copy; clipboard; Ctrl+C; Ctrl+Ins
Edit | Copy puts a copy of the marked text on the clipboard. In the output windows it copies
the output's lines.

Keys: Ctrl+C, Ctrl+Ins.

.topic 58373 edit_paste Edit Paste
.keywords paste; clipboard; Ctrl+V; Shift+Ins
Edit | Paste inserts the clipboard's text at the cursor. It is available while the
clipboard holds text.

Keys: Ctrl+V, Shift+Ins.

.topic 58374 edit_clear Edit Clear
.keywords clear; delete mark; Del
Edit | Clear deletes the marked text without putting it on the clipboard.

Key: Del deletes the mark, or the character at the cursor when nothing is marked.

.topic 58375 edit_select_all Edit Select All
.keywords select all; mark all; Ctrl+A
Edit | Select All marks the whole document.

Key: Ctrl+A.

.topic 58376 edit_find Edit Find
.keywords find; search; Ctrl+F
Edit | Find opens the {dlg_find|Find dialog} with the word at the cursor as the text to look
for.

Key: Ctrl+F. Then F3 finds the next and Shift+F3 the previous occurrence.

.topic 58377 edit_replace Edit Replace
.keywords replace; search and replace; Ctrl+H
Edit | Replace opens the {dlg_replace|Replace dialog} to replace one occurrence after
another, or all of them at once.

Key: Ctrl+H.

.topic 58378 edit_find_next Edit Find Next
.keywords find next; search again; F3
Edit | Find Next looks for the last text searched for, from the cursor towards the end of the
document.

Key: F3.

.topic 58379 edit_find_previous Edit Find Previous
.keywords find previous; search backwards; Shift+F3
Edit | Find Previous looks for the last text searched for, from the cursor towards the start
of the document.

Key: Shift+F3.

.topic 58380 edit_brace Edit Matching Brace
.keywords matching brace; brace; parenthesis; bracket
Edit | Matching Brace moves the cursor from a brace, bracket or parenthesis to its partner.
Braces inside comments are skipped as the document type says.

.topic 58381 edit_goto_line Edit Goto Line
.keywords goto line; line number; Ctrl+G
Edit | Goto Line asks for a line number in the {dlg_goto_line|Goto Line dialog} and moves the
cursor there.

Key: Ctrl+G.

.topic 58382 edit_goto_bookmark Edit Goto Bookmark
.keywords goto bookmark; bookmarks
Edit | Goto Bookmark moves the cursor to one of the bookmarks 0 to 9 of the document, chosen
in the {dlg_goto_bookmark|Goto Bookmark dialog}.

.topic 58387 edit_line_wrap Edit Line Wrap
.keywords line wrap; wrap; long lines
Edit | Line Wrap turns the wrapping of typed text at the right margin on or off. The menu item
is checked while it is on, and the status bar shows WRAP.

# ---------------------------------------------------------------- View
.topic 57345 menu_view View Functions List
.keywords functions list; functions; list of functions
View | Functions List lists the functions of the active document; choose one to move to it.

.topic 57346 view_next_function View Next Function
.keywords next function
View | Next Function moves the cursor to the start of the next function of the document.

.topic 57347 view_previous_function View Previous Function
.keywords previous function
View | Previous Function moves the cursor to the start of the function before the cursor.

.topic 57348 view_document_list View Document List and Association List
.keywords document list; window list; association list; Alt+D
View | Document List shows a menu of the open windows; choose one to bring it to the front.
View | Association List lists the files that belong with the active document (by the
associations of its document type) and opens the one chosen.

Key: Alt+D shows the document list.

.topic 57349 view_toolbar View Toolbar
.keywords toolbar; buttons
View | Toolbar shows or hides the toolbar under the menu. The item is checked while the
toolbar shows; the choice is kept for the next session.

.topic 57350 view_status_bar View Status Bar
.keywords status bar; messages
View | Status Bar shows or hides the status bar at the bottom of the frame, with the
messages, the cursor's line and column, and the insert, wrap and modified indicators.

.topic 57351 view_project_output View Project Output
.keywords project output; make output
View | Project Output shows the output of the last make of the open project
({menu_project|Project}).

.topic 57352 view_standard_output View Standard Output
.keywords standard output; script output
View | Standard Output shows the window where macro scripts and tools write their output.

.topic 57353 view_compiler_output View Compiler Output
.keywords compiler output; errors
View | Compiler Output shows the output of the last compile ({menu_compiler|Compile}).
Double-click an error line to open its file at its line.

.topic 57354 view_next_error View Next Error
.keywords next error; errors
View | Next Error moves to the next error or warning of the compiler output and opens its
file at its line.

.topic 57355 view_previous_error View Previous Error
.keywords previous error
View | Previous Error moves to the error or warning before the current one.

.topic 64528 view_open_include View Open Include
.keywords open include; include file; header
View | Open Include opens the file named by the #include on the cursor's line, looked for in
the document's folder and the include folders.

# ---------------------------------------------------------------- Options
.topic 52252 menu_options Options Editor
.keywords editor options; options, editor; tabs; margins; backups
Options | Editor opens the {dlg_editor_options|Editor Options dialog}: tabs, margins,
backups, the cursor and the start-up options.

.topic 52250 options_font Options Font
.keywords font; editor font
Options | Font chooses the font of every document window and output window in the
{dlg_font|Font dialog}; only fixed-pitch fonts are offered.

.topic 52251 options_colors Options Colors
.keywords colors; colours; syntax colours
Options | Colors opens the {dlg_color_options|Color Options dialog}, where the colours of
text, comments, keywords and marks are chosen.

.topic 52253 options_filters Options Filters
.keywords filters; file filters
Options | Filters edits the file patterns offered by the Open File and Save As dialogs
({dlg_filter_options|Filter Options dialog}).

.topic 52255 options_keyboard Options Keyboard
.keywords keyboard; key bindings; keymap
Options | Keyboard changes which key runs which command, in the {dlg_keyboard|Keyboard
Options dialog}. See {help_keys|Help on Keys} for the default keys.

.topic 52257 options_extensions Options Extensions
.keywords extensions; document types; file types
Options | Extensions sets, for each file extension, the document type: its tabs, comments,
keywords and colours ({dlg_extension_options|Extension Options dialog}).

.topic 52256 options_templates Options Templates
.keywords templates; template options
Options | Templates edits the template sets whose text is expanded as you type
({dlg_template_options|Template Options dialog}).

.topic 52246 options_tools Options Tools
.keywords tool options; tools menu
Options | Tools adds, changes and removes the programs of the Tools menu
({dlg_tool_options|Tool Options dialog}).

.topic 52247 options_macros Options Macros
.keywords macro options; macros menu
Options | Macros adds and removes the macro scripts of the Macros menu
({dlg_macro_options|Macro Options dialog}).

.topic 52248 options_project Options Project
.keywords project options; make
Options | Project sets the make program and its arguments for the open project
({dlg_project_options|Project Options dialog}).

.topic 52249 options_compiler Options Compiler
.keywords compiler options; compile command
Options | Compiler sets, for each file extension, the command that compiles a document
({dlg_compiler_options|Compiler Options dialog}).

.topic 52254 options_spelling Options Spelling
.keywords spelling options; dictionary
Options | Spelling chooses the dictionaries and what the spelling check skips
({dlg_spell_options|Spell Options dialog}).

# ---------------------------------------------------------------- Macros
.topic 59393 menu_macros Macros Load
.keywords load macro; keyboard macro, load
Macros | Load reads a recorded keyboard macro from a file ({dlg_load_macro|Load Macro
dialog}); Playback then runs it.

.topic 59394 macros_save Macros Save
.keywords save macro; keyboard macro, save
Macros | Save writes the keyboard macro recorded last to a file ({dlg_save_macro|Save Macro
dialog}).

.topic 59395 macros_record Macros Record Start/Stop
.keywords record macro; keyboard macro, record; F7
Macros | Record Start/Stop begins recording the keys you type as a keyboard macro, and ends
the recording when chosen again.

Key: F7.

.topic 59396 macros_playback Macros Playback
.keywords playback; keyboard macro, play; F8
Macros | Playback runs the recorded keyboard macro once at the cursor.

Key: F8.

.topic 59397 macros_repeated Macros Repeated Playback
.keywords repeated playback; keyboard macro, repeat; Ctrl+R
Macros | Repeated Playback runs the recorded keyboard macro as many times as you say in the
{dlg_repeated_playback|Repeated Playback dialog}.

Key: Ctrl+R.

.topic 59398 macros_entries Macro Entries
.keywords macro entries; macro scripts, menu; Alt+Shift+F1
The entries at the end of the Macros menu run the macro scripts added with
{options_macros|Options | Macros}.

Keys: Alt+Shift+F1 to Alt+Shift+F12 run the first twelve entries.

.topic 59406 macros_execute Macros Execute Script
.keywords execute script; macro script; run script
Macros | Execute Script runs a macro script chosen in the {dlg_execute_script|Execute Macro
Script dialog}; its output goes to the Standard Output window.

# ---------------------------------------------------------------- Tools
.topic 56321 menu_tools Tools DOS Command Line
.keywords command line; run command; shell command
Tools | DOS Command Line runs a command line typed in the {dlg_command_line|DOS Command Line
dialog}, in the folder of the active document; its output can be captured.

.topic 56322 tools_shell Tools DOS Shell
.keywords shell; terminal; Alt+Z
Tools | DOS Shell opens a terminal window with your shell.

Key: Alt+Z.

.topic 56323 tools_entries Tool Entries
.keywords tool entries; tools, run; Ctrl+Shift+F1
The entries at the end of the Tools menu run the programs added with
{options_tools|Options | Tools}.

Keys: Ctrl+Shift+F1 to Ctrl+Shift+F12 run the first twelve entries.

# ---------------------------------------------------------------- Compiler and project
.topic 56327 menu_compiler Compiler Compile
.keywords compile; compiler
Compiler | Compile saves and compiles the active document with the command set for its
extension in {options_compiler|Options | Compiler}. The errors are listed in the
{view_compiler_output|Compiler Output} window.

.topic 56324 menu_project Project Open
.keywords open project; project
Project | Open chooses a project file ({dlg_open_project|Open Project dialog}); Make then
builds it.

.topic 56325 project_close Project Close
.keywords close project
Project | Close closes the open project; the menu item names it while it is open.

.topic 56326 project_make Project Make
.keywords make; build; project, make
Project | Make runs the make program of the open project in its folder; the output shows in
the {view_project_output|Project Output} window.

# ---------------------------------------------------------------- Spelling
.topic 53283 menu_spelling Spelling Document
.keywords spelling; check spelling; spelling, document
Spelling | Document checks the spelling of the document from the cursor on; each unknown word
is shown in the {dlg_spelling|Spelling dialog}.

.topic 53284 spelling_word Spelling Current Word
.keywords spelling, current word; check word
Spelling | Current Word checks the word at the cursor.

# ---------------------------------------------------------------- Window
.topic 61441 menu_window Window Cascade
.keywords cascade; windows, cascade
Window | Cascade lays the document windows over one another, each caption showing.

.topic 61442 window_tile Window Tile
.keywords tile; windows, tile
Window | Tile lays the document windows one above the other, filling the frame.

.topic 61443 window_tile_vertical Window Tile Vertical
.keywords tile vertical; side by side
Window | Tile Vertical lays the document windows side by side.

.topic 61444 window_tile_horizontal Window Tile Horizontal
.keywords tile horizontal; one above the other
Window | Tile Horizontal lays the document windows one above the other.

.topic 61445 window_arrange Window Arrange Icons
.keywords arrange icons; minimized windows
Window | Arrange Icons lines up the minimised windows along the bottom of the frame.

.topic 61446 window_close_all Window Close All
.keywords close all; windows, close all
Window | Close All closes every window. Each changed document asks whether to be saved.

.topic 61447 window_next Window Next Window
.keywords next window; F6
Window | Next Window brings the next window to the front.

Key: F6.

.topic 61448 window_previous Window Previous Window
.keywords previous window; Shift+F6
Window | Previous Window brings the window before to the front.

Key: Shift+F6.

.topic 61449 window_list Window List
.keywords window list; open windows
The end of the Window menu lists the open windows, the active one checked; choose one to
bring it to the front. With more than nine, More Windows lists them all.

# ---------------------------------------------------------------- Help
.topic 54273 menu_help Help Using Help
.keywords using help; help, using
Help | Using Help explains the help viewer: Contents, Index, Back and Forward, and the
links in a topic.

.topic 54274 help_keys Help on Keys
.keywords keys; keyboard; shortcuts; default keys
The keys of the default keymap (Options | Keyboard changes them):

Files: Ctrl+N new, Ctrl+O open, Ctrl+S save, Ctrl+P print.

Editing: Ctrl+Z undo, Ctrl+Y redo, Ctrl+X or Shift+Del cut, Ctrl+C or Ctrl+Ins copy,
Ctrl+V or Shift+Ins paste, Del delete, Ctrl+A select all, Esc hide the mark, Alt+C column
mark, Alt+L line mark, Insert insert or overwrite, Backspace, Ctrl+Backspace and
Alt+Backspace delete the word before and after the cursor, Tab and Shift+Tab, Enter,
Shift+Enter opens a line, Ctrl+Enter goes to the next line.

Moving: the arrows, Ctrl+Left and Ctrl+Right by words, Home and End, Ctrl+Home the top of
the page, Page Up and Page Down, Ctrl+Page Up and Ctrl+Page Down the start and end of the
document; with Shift they mark.

Searching: Ctrl+F find, Ctrl+H replace, F3 and Shift+F3 next and previous, Ctrl+G goto
line.

Windows: F6 and Shift+F6 next and previous window, Alt+D document list.

Macros and tools: F7 record, F8 play, Ctrl+R repeated playback, Alt+Shift+F1 to F12 the
macro entries, Ctrl+Shift+F1 to F12 the tool entries, Alt+Z shell.

Help: F1 help index (in a menu or a dialog, its own topic), Ctrl+F1 or Alt+Q quick help on
the word at the cursor, Alt+F1 quick search.

.topic 54276 help_quick_configuration Help Quick Configuration
.keywords quick configuration; help files, install
Help | Quick Configuration chooses the WinHelp files that quick help searches, in the
{dlg_quick_configuration|Quick Configuration dialog}.

.topic 54277 help_quick_help Help Quick Help
.keywords quick help; Ctrl+F1; Alt+Q
Help | Quick Help looks up the word at the cursor (or the marked text on one line) in the
keyword indexes of the help files installed with {help_quick_configuration|Quick
Configuration}. With one help file holding the word, its index opens at once; with several,
the Quick Help dialog lets you choose one.

Keys: Ctrl+F1, Alt+Q.

.topic 54278 help_quick_search Help Quick Search
.keywords quick search; Alt+F1
Help | Quick Search asks for a keyword and looks it up like {help_quick_help|Quick Help}.
The keywords typed before are offered again.

Key: Alt+F1.

.topic 54279 help_about Help About
.keywords about; version
Help | About shows the program's name and version.

# ---------------------------------------------------------------- Pane menu
.topic 64525 pane_upper Upper Case
.keywords upper case; case
Upper Case (on the window's context menu) turns the marked text into capitals.

.topic 64526 pane_lower Lower Case
.keywords lower case
Lower Case turns the marked text into small letters.

.topic 64527 pane_toggle Toggle Case
.keywords toggle case; swap case
Toggle Case swaps capitals and small letters in the marked text.

# ---------------------------------------------------------------- Dialogs
.topic 53249 dlg_open Open File Dialog
.keywords open file dialog; dialogs, open file
Choose one or more files and press Open; Ctrl+click adds files to the choice. The file
types come from {options_filters|Options | Filters}; Open as read-only keeps the documents
from being changed.

.topic 53252 dlg_save_as Save As Dialog
.keywords save as dialog; dialogs, save as
Choose the folder and type the new name, then press Save. Saving over an existing file asks
first.

.topic 53259 dlg_print_setup Print Setup Dialog
.keywords print setup dialog; printer, choose
Choose the printer, the paper and its orientation; OK keeps them for the next prints.

.topic 53260 dlg_print Print Dialog
.keywords print dialog; printing, pages
Choose the printer and the number of copies; with a marked block, only the block prints.
Printing to a file writes a PDF file.

.topic 62465 dlg_find Find Dialog
.keywords find dialog; regular expressions; case
Type the text to find (the last texts are offered in the list) and choose: match case, whole
words, regular expression, and the direction. Find Next finds the next occurrence; the
dialog stays open.

.topic 62466 dlg_replace Replace Dialog
.keywords replace dialog; replace all
Type the text to find and its replacement. Replace replaces the occurrence found and finds
the next one, Replace All replaces every one at once (one Undo takes them all back).

.topic 58385 dlg_goto_line Goto Line Dialog
.keywords goto line dialog
Type a line number and press Goto; a number beyond the end goes to the last line.

.topic 58386 dlg_goto_bookmark Goto Bookmark Dialog
.keywords goto bookmark dialog; bookmarks
Choose a bookmark (0 to 9) and press Goto. Bookmarks are dropped with the bookmark commands
of the keymap.

.topic 56328 dlg_tool_options Tool Options Dialog
.keywords tool options dialog; tools, add
Add a program to the Tools menu: its menu text, program, arguments and folder, whether to
save the documents first and whether to capture its output. Up to fifteen tools.

.topic 59399 dlg_macro_options Macro Options Dialog
.keywords macro options dialog; macros, add
Add a macro script to the Macros menu with its menu text, or remove one.

.topic 52268 dlg_project_options Project Options Dialog
.keywords project options dialog
Set the make program of the project, its arguments and the file its errors go to.

.topic 52269 dlg_compiler_options Compiler Options Dialog
.keywords compiler options dialog
For each file extension, set the command line that compiles a document and the file its
errors go to.

.topic 52273 dlg_font Font Dialog
.keywords font dialog
Choose the font and size of the text in every window. Only fixed-pitch fonts are listed, so
columns stay in line.

.topic 51204 dlg_color_options Color Options Dialog
.keywords color options dialog; colour schemes
Choose an item (text, comments, keywords, numbers, strings, the mark) and its colours, or one
of the colour schemes; the sample shows the result.

.topic 52299 dlg_editor_options Editor Options Dialog
.keywords editor options dialog; tab size; backup
Set the tab size and margins, insert or overwrite, backups and their interval, the cursor's
shape, and what is restored at the next start.

.topic 53271 dlg_filter_options Filter Options Dialog
.keywords filter options dialog; file patterns
Edit the list of file types offered by the file dialogs: a name and its patterns, such as
C Files (*.c;*.h).

.topic 63505 dlg_keyboard Keyboard Options Dialog
.keywords keyboard options dialog; keymap, edit
Choose a keymap, see which key runs which command, add a binding or remove one, and save the
keymap under a name of its own.

.topic 63512 dlg_new_binding New Keyboard Binding Dialog
.keywords new binding; key binding, add
Press the key (with Shift, Ctrl or Alt) and choose the command it runs.

.topic 63513 dlg_change_binding Keyboard Binding Dialog
.keywords change binding; key binding, change
Press the new key for the command chosen, or choose another command for the key.

.topic 51207 dlg_template_options Template Options Dialog
.keywords template options dialog; template sets
Choose a template set for the document type and add, change or remove its templates.

.topic 52231 dlg_extension_options Extension Options Dialog
.keywords extension options dialog; document types
The list shows every file extension with its document type; New adds one, Edit changes the
one chosen ({dlg_edit_extension|Edit Extension}).

.topic 52244 dlg_edit_extension Edit Extension Dialog
.keywords edit extension dialog; new extension
Set the extension's tabs, comment delimiters, keyword file and colours.

.topic 52245 dlg_change_extension Edit Extension Dialog (change)
.keywords change extension
Change the tabs, comment delimiters, keyword file and colours of the extension chosen.

.topic 53251 dlg_load_macro Load Macro Dialog
.keywords load macro dialog
Choose the keyboard-macro file to load.

.topic 53253 dlg_save_macro Save Macro Dialog
.keywords save macro dialog
Type the name of the file the keyboard macro is written to.

.topic 53275 dlg_repeated_playback Repeated Playback Dialog
.keywords repeated playback dialog; repeat count
Type how many times the keyboard macro runs.

.topic 53278 dlg_command_line DOS Command Line Dialog
.keywords command line dialog
Type the command line to run; the last ones are offered in the list. Capture output puts
what it writes in the Standard Output window.

.topic 53282 dlg_program_arguments Program Arguments Dialog
.keywords program arguments dialog; arguments
Type the arguments the tool or program gets before it runs.

.topic 53250 dlg_open_project Open Project Dialog
.keywords open project dialog
Choose the project's make file.

.topic 54282 dlg_quick_configuration Quick Configuration Dialog
.keywords quick configuration dialog; help files, add; help files, remove
The left list shows the WinHelp files (*.hlp) of a folder; double-click a folder to open it.
Add builds the chosen file's keyword index and adds it to Selected Files, the files quick
help searches; Remove takes the chosen one away again.

.topic 51218 dlg_edit_template Edit Template Dialog
.keywords edit template dialog; new template
Type the template's name and the text it expands to.

.topic 51217 dlg_change_template Edit Template Dialog (change)
.keywords change template
Change the name or the text of the template chosen.

.topic 52307 dlg_spell_options Spell Options Dialog
.keywords spell options dialog; dictionaries
Choose the main and the custom dictionary and what the check skips: words in capitals, with
digits, e-mail addresses.

.topic 53289 dlg_spelling Spelling Dialog
.keywords spelling dialog; suggestions
The unknown word is shown with suggestions. Replace it with the one chosen, ignore it once
or in the whole document, or add it to the custom dictionary.

.topic 53295 dlg_execute_script Execute Macro Script Dialog
.keywords execute macro script dialog
Choose the macro script to run and type its arguments.

.topic 53296 dlg_user_input User Input Dialog
.keywords user input dialog; script input
A running macro script asks for a value; type it and press OK, or Cancel to stop the script.
