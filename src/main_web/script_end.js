// The last line of krondal.js: the page knows the whole script ran.
Module.krnScriptWhole = true;
