// The page in English, when its address asks for it with ?lang=en: the
// texts of index.html, by the elements they belong to, and the words the
// page's script puts together. Anything else in the address, or nothing,
// leaves the page Japanese; the address's value is only compared, never
// shown, and every text goes in as text, never as markup.
'use strict';

const PageEnglish = new URLSearchParams(location.search).get('lang') === 'en';

// Each element's own text: a control's label keeps its control and changes
// its text only.
const EnglishTexts = {
  LabelIdo: 'Lat.',
  PictureMessage: 'This browser cannot show the regular polyhedra. Open the page in an up-to-date ' +
                  'browser that runs WebAssembly.',
  PanelKdoCaption: 'Long.',
  LabelKdo: 'Long.',
  RadioGroupNCaption: 'Solid',
  RadioGroupN0: 'Tetrahedron',
  RadioGroupN1: 'Cube',
  RadioGroupN2: 'Octahedron',
  RadioGroupN3: 'Dodecahedron',
  RadioGroupN4: 'Icosahedron',
  RadioGroupOptionCaption: 'Option',
  RadioGroupOption0: 'Solid only',
  RadioGroupOption1: 'Dual solid',
  RadioGroupOption2: 'Edge midpoints',
  RadioGroupOption3: 'Truncated',
  LabelOptio2: 'Semi-regular figures:',
  CheckListBoxDraw0: "Draw solid's edges",
  CheckListBoxDraw1: 'Shade shared faces',
  ToolUndo: 'Undo',
  ToolCopy: 'Copy',
  ToolSave: 'Save Picture…',
  ToolPrint: 'Print…',
  ToolFullscreen: 'Full Screen',
  ToolNet: 'Net…',
  FullscreenExit: 'Exit Full Screen',
  ButtonClose: 'Quit',
  ImageMenuCopy: 'Copy',
  ImageMenuSave: 'Save Picture…',
  ImageMenuPrint: 'Print…',
  ImageMenuNet: 'Net…',
  ImageMenuAutoRotate: 'Auto-Rotate',
  NetTitle: 'Net',
  NetEdgeLabel: 'Edge',
  NetPaperLabel: 'Paper',
  NetOrientation0: 'Portrait',
  NetOrientation1: 'Landscape',
  NetTabsLabel: 'Glue tabs',
  NetOther: 'Another net',
  NetFoldLabel: 'Fold',
  NetSave: 'Save Picture…',
  NetPrint: 'Print…',
  NetClose: 'Close',
};

// The names the page speaks but does not show.
const EnglishLabels = {
  TrackBarIdo: 'Latitude',
  TrackBarKdo: 'Longitude',
  Image: 'Picture of the regular polyhedron',
  Toolbar: 'Picture',
  ImageMenu: 'Picture',
  NetOrientation: 'Orientation',
  NetPlay: 'Fold the net closed (open it again when closed)',
  NetFoldPicture: 'Fold',
};

// The words of the picture's description and its file.
const EnglishWords = {
  FigureNames: [
    ['Tetrahedron', 'Cube', 'Octahedron', 'Dodecahedron', 'Icosahedron'],
    ['Tetrahedron', 'Octahedron', 'Cube', 'Icosahedron', 'Dodecahedron'],
    ['Octahedron', 'Cuboctahedron', 'Cuboctahedron', 'Icosidodecahedron', 'Icosidodecahedron'],
    ['Truncated tetrahedron', 'Truncated cube', 'Truncated octahedron', 'Truncated dodecahedron',
     'Truncated icosahedron'],
  ],
  SavedPictureName: 'Regular Polyhedra.png',
  above: (degrees) => `${degrees}° above`,
  below: (degrees) => `${degrees}° below`,
  description: (figure, latitude, longitude) =>
    `${figure}, latitude ${latitude}, longitude ${longitude}`,
  // The net view's, as the desktop's net window says them.
  netTitle: (figure) => `Net — ${figure}`,
  netFilePrefix: 'Net-',
  netBusy: 'Making the net…',
  netOtherTip: (next, previous) => `Next net (${next}), previous net (${previous})`,
  netDoesNotFit: (edge, paper, orientation, largest) =>
    `At an edge of ${edge} mm the net does not fit the paper (${paper}, ${orientation}). ` +
    `The largest edge that fits is ${largest} mm.`,
};

function putPageInEnglish() {
  document.documentElement.lang = 'en';
  document.title = 'Regular Polyhedra';
  for (const [id, text] of Object.entries(EnglishTexts)) {
    const element = document.getElementById(id);
    const last = element.lastChild;
    if (last && last.nodeType === Node.TEXT_NODE && element.firstElementChild)
      last.textContent = text;
    else
      element.textContent = text;
  }
  for (const [id, label] of Object.entries(EnglishLabels))
    document.getElementById(id).setAttribute('aria-label', label);
  // Characters stand one below the other in Japanese alone.
  document.getElementById('LabelIdo').classList.add('horizontal');
}

if (PageEnglish) putPageInEnglish();
