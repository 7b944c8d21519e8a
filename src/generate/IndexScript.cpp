/*
 * Provides the classic index page's folder script as one fixed block of text. collapseAll gives
 * each LI of the "toc" list that has no class the class "close". For each LI that holds a list, it
 * also sets a click handler on its first SPAN and first A. ShowHide then flips an item and its
 * first child between "close" and no class.
 */
#include "generate/IndexScript.h"

namespace veltrix {

// The literal is constexpr with static storage, so the returned view never dangles and every call
// shares the same bytes. The A handler returns false, which keeps a folder's link from being
// followed on click.
std::string_view IndexScriptBlock() {
  // Kept byte for byte, uneven indentation (the tab before "if") included.
  static constexpr std::string_view kScript =
      "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
      "<!-- \r\n"
      "function collapseAll()\r\n"
      "{\r\n"
      "  var LItems=document.getElementById(\"toc\").getElementsByTagName(\"LI\");\r\n"
      "  for(o=0; o<LItems.length; o++)\r\n"
      "  {\r\n"
      "\tif (LItems[o].className==\"\")\r\n"
      "    {\r\n"
      "       LItems[o].className=\"close\";\r\n"
      "    }\r\n"
      "    if (LItems[o].getElementsByTagName(\"ul\").length>0)\r\n"
      "    {\r\n"
      "      curChilds=LItems[o].getElementsByTagName(\"SPAN\")\r\n"
      "      if (curChilds.length>0)\r\n"
      "      {\r\n"
      "        curChilds[0].onclick=function(){ShowHide(this.parentNode);}\r\n"
      "        if (curChilds[0].className==\"\")\r\n"
      "        {\r\n"
      "          curChilds[0].className=\"close\";\r\n"
      "        }\r\n"
      "      }\r\n"
      "      curChilds=LItems[o].getElementsByTagName(\"A\")\r\n"
      "      if (curChilds.length>0)\r\n"
      "      {\r\n"
      "        curChilds[0].onclick=function(){ShowHide(this.parentNode);return false;}\r\n"
      "      }\r\n"
      "    }\r\n"
      "  }\r\n"
      "}\r\n"
      "\r\n"
      "function ShowHide(curHeader)\r\n"
      "{\r\n"
      "  if (curHeader.className==\"close\")\r\n"
      "  {\r\n"
      "    curHeader.className=\"\";\r\n"
      "    curHeader.firstChild.className=\"\";\r\n"
      "  }\r\n"
      "  else if (curHeader.className==\"\")\r\n"
      "  {\r\n"
      "    curHeader.className=\"close\";\r\n"
      "    curHeader.firstChild.className=\"close\";\r\n"
      "  }\r\n"
      "}\r\n"
      "//-->\r\n"
      "</SCRIPT>\r\n";
  return kScript;
}

}  // namespace veltrix
