// The net view (展開図): the net of the figure that the page shows, laid on a
// sheet of paper by the module from the desktop's own net library, as the
// desktop's net window lays it. The view shows the sheet fitted to its
// place and follows the figure while open; 画像を保存… downloads the sheet's
// SVG, the very file vorlane-render --net writes, at true scale; 印刷… and
// the browser's own print put the sheet alone on a page of the chosen paper
// without margins, its SVG as many CSS millimetres wide and high as the
// paper, so that it prints at true scale. 折る folds the net into its
// figure in the sheet's place, ▶ plays the fold in about three seconds, and
// a drag turns the folding net's view; closed it is the page's picture of
// the figure without the body's edges.
'use strict';

const SvgNamespace = 'http://www.w3.org/2000/svg';
// The downloaded sheet's name: "展開図-" and the figure's name.
const NetFilePrefix = PageEnglish ? EnglishWords.netFilePrefix : '展開図-';
const NetBusyText = PageEnglish ? EnglishWords.netBusy : '展開図を作っています…';
// ほかの展開図's keys, as the desktop's net window takes them.
const NetOtherTip = PageEnglish ? EnglishWords.netOtherTip('PgDown', 'PgUp')
                                : '次の展開図（PgDown）、前の展開図（PgUp）';
// The sheet in its place on the screen: the whole paper, fitted and centred.
// The play: a hundred steps of one per cent, about three seconds.
const NetFoldStepMs = 30;
const NetSheetStyle = ':host { display: block; }\n' +
                      'svg { display: block; width: 100%; height: 100%; }';

// An edge in millimetres as the desktop's window writes it: cut (never
// rounded up) to hundredths, without trailing zeros.
function netMillimetres(edge) {
  return (Math.floor(edge * 100) / 100).toFixed(2).replace(/\.?0+$/, '');
}

// The sheet's SVG as a document of its own, never as HTML: parsed as XML
// and, when it is one whole SVG element, brought into the page.
function importSvg(text) {
  const parsed = new DOMParser().parseFromString(text, 'image/svg+xml');
  const root = parsed.documentElement;
  if (root.namespaceURI !== SvgNamespace || root.localName !== 'svg' ||
      parsed.getElementsByTagNameNS('*', 'parsererror').length > 0)
    return null;
  return document.importNode(root, true);
}

// The view's elements and their handlers; the module holds the net, the
// paper and the edge. figureOf() gives the page's figure: its solid and
// option items and whether its common faces are hatched; pictureOf() gives the page's picture: its surface (width, height, ratio,
// zoom) and its angles (latitude, longitude).
function createNetView(module, figureOf, download, pictureOf) {
  const view = document.getElementById('NetView');
  const title = document.getElementById('NetTitle');
  const edgeBox = document.getElementById('NetEdge');
  const paperBox = document.getElementById('NetPaper');
  const orientationBox = document.getElementById('NetOrientation');
  const tabsBox = document.getElementById('NetTabs');
  const fitLine = document.getElementById('NetFit');
  const otherButton = document.getElementById('NetOther');
  const numberLine = document.getElementById('NetNumber');
  otherButton.title = NetOtherTip;
  const sheetPlace = document.getElementById('NetSheet');
  const foldSlider = document.getElementById('NetFold');
  const playButton = document.getElementById('NetPlay');
  const foldPlace = document.getElementById('NetFoldPlace');
  const foldCanvas = document.getElementById('NetFoldPicture');
  const foldContext = foldCanvas.getContext('2d');
  let foldSurface = '';
  let playTimer = 0;
  let playStep = 1;
  // The sheet lives in its own tree, so that neither the page's style nor
  // its element names reach into it, nor the sheet's into the page.
  const sheetRoot = sheetPlace.attachShadow({ mode: 'open' });
  const sheetStyle = document.createElement('style');
  sheetStyle.textContent = NetSheetStyle;
  // The print's page: the chosen paper, laid the chosen way, no margins.
  const pageSize = document.createElement('style');
  document.head.append(pageSize);
  let focusBeforeView = null;
  let shownFigure = '';

  const text = (pointer) => module.UTF8ToString(pointer);
  for (let paper = 0; paper < module._NetPaperCount(); ++paper)
    paperBox.add(new Option(text(module._NetPaperName(paper)), String(paper)));
  edgeBox.min = String(module._NetSmallestEdge());
  edgeBox.max = String(module._NetLargestEdgeBox());

  const isOpen = () => !view.hidden;
  // The figure's name in English, as the page's description names it.
  const englishFigureName = () => {
    const figure = figureOf();
    return EnglishWords.FigureNames[figure.option][figure.solid];
  };

  function showFit() {
    fitLine.hidden = module._NetFits() !== 0;
    if (fitLine.hidden) return;
    const paper = paperBox.selectedOptions[0].text;
    const orientation = orientationBox.selectedOptions[0].text;
    const edge = module._NetEdge();
    const largest = netMillimetres(module._NetLargestEdge());
    fitLine.textContent = PageEnglish
      ? EnglishWords.netDoesNotFit(edge, paper, orientation, largest)
      : `辺の長さ ${edge} mm では展開図が用紙（${paper}・${orientation}）に` +
        `収まりません。収まる最大の辺の長さは ${largest} mm です。`;
  }

  function showSheet() {
    const name = PageEnglish ? EnglishWords.netTitle(englishFigureName()) : text(module._NetTitle());
    title.textContent = name;
    sheetPlace.setAttribute('aria-label', name);
    edgeBox.value = String(module._NetEdge());
    const count = module._NetCount();
    numberLine.textContent = `${module._NetNumber()} / ${count}`;
    otherButton.disabled = count < 2;
    showFit();
    const svg = importSvg(text(module._NetSvgDocument()));
    sheetRoot.replaceChildren(sheetStyle, ...(svg ? [svg] : []));
    const width = module._NetSheetWidth();
    const height = module._NetSheetHeight();
    view.style.setProperty('--net-sheet-width', `${width}mm`);
    view.style.setProperty('--net-sheet-height', `${height}mm`);
    pageSize.textContent = `@media print { @page { size: ${width}mm ${height}mm; margin: 0; } }`;
  }

  // The fold: the sheet while the net lies flat and nothing plays, the
  // folding net otherwise, drawn on a surface made as the page's picture's.
  function showFold() {
    const folding = Number(foldSlider.value) > 0 || playTimer !== 0;
    sheetPlace.hidden = folding;
    foldPlace.hidden = !folding;
    if (!folding || isBusy() || !module._NetShown()) return;
    const picture = pictureOf();
    const surface = JSON.stringify([picture.width, picture.height, picture.ratio, picture.zoom]);
    if (surface !== foldSurface) {
      foldSurface = surface;
      module._NetFoldOpen(picture.width, picture.height, picture.ratio, picture.zoom);
      module._NetFoldFollow(picture.latitude, picture.longitude);
    }
    module._NetFoldShow(Number(foldSlider.value));
    drawFold();
  }
  function drawFold() {
    const width = module._NetFoldWidth();
    const height = module._NetFoldHeight();
    if (foldCanvas.width !== width) foldCanvas.width = width;
    if (foldCanvas.height !== height) foldCanvas.height = height;
    const ratio = pictureOf().ratio;
    foldCanvas.style.width = `${width / ratio}px`;
    foldCanvas.style.height = `${height / ratio}px`;
    const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, module._NetFoldPixels(),
                                         width * height * 4);
    foldContext.putImageData(new ImageData(pixels, width, height), 0, 0);
  }
  // A new figure folds from the page's angles.
  function followFold() {
    if (!foldSurface) return;
    const picture = pictureOf();
    module._NetFoldFollow(picture.latitude, picture.longitude);
    showFold();
  }
  function stopPlay() {
    clearInterval(playTimer);
    playTimer = 0;
  }
  // From closed the play opens the net; from anywhere else it closes it;
  // pressed while it plays, it stops.
  function play() {
    if (isBusy()) return;
    if (playTimer) {
      stopPlay();
      showFold();
      return;
    }
    playStep = Number(foldSlider.value) >= Number(foldSlider.max) ? -1 : 1;
    playTimer = setInterval(() => {
      foldSlider.value = String(Number(foldSlider.value) + playStep);
      const value = Number(foldSlider.value);
      if (value <= 0 || value >= Number(foldSlider.max)) stopPlay();
      showFold();
    }, NetFoldStepMs);
    showFold();
  }
  // A drag on the folding net turns its view, in the page's pixels.
  let foldDragging = false;
  const foldPoint = (event) => {
    const box = foldCanvas.getBoundingClientRect();
    const scale = foldCanvas.width / pictureOf().ratio / box.width;
    return [Math.round((event.clientX - box.left) * scale),
            Math.round((event.clientY - box.top) * scale)];
  };
  foldCanvas.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    foldDragging = true;
    foldCanvas.setPointerCapture(event.pointerId);
    module._NetFoldMouseDown(...foldPoint(event));
  });
  foldCanvas.addEventListener('pointermove', (event) => {
    if (!foldDragging) return;
    module._NetFoldMouseMove(...foldPoint(event));
    drawFold();
  });
  const endFoldDrag = (event) => {
    if (!foldDragging) return;
    foldDragging = false;
    module._NetFoldMouseUp(...foldPoint(event));
    drawFold();
  };
  foldCanvas.addEventListener('pointerup', endFoldDrag);
  foldCanvas.addEventListener('pointercancel', endFoldDrag);
  foldSlider.addEventListener('input', showFold);
  playButton.addEventListener('click', play);

  // The page's figure, again: a new figure starts at its default edge. A
  // figure's first net takes its search a moment (about a second on a slow
  // machine): the view says so, and the browser shows that, before the
  // search starts; the boxes wait for it.
  const isBusy = () => view.hasAttribute('aria-busy');
  function follow() {
    if (!isOpen()) return;
    const figure = figureOf();
    const key = JSON.stringify(figure);
    if (key === shownFigure) return;
    shownFigure = key;
    const lay = () => {
      view.removeAttribute('aria-busy');
      module._NetFollow(figure.solid, figure.option, figure.paintCommon ? 1 : 0);
      showSheet();
      followFold();
    };
    if (module._NetMade(figure.solid, figure.option)) {
      lay();
      return;
    }
    view.setAttribute('aria-busy', 'true');
    title.textContent = NetBusyText;
    requestAnimationFrame(() => setTimeout(() => {
      if (isOpen() && shownFigure === key) lay();
    }));
  }

  function choosePaper() {
    if (isBusy()) return;
    module._NetChoosePaper(Number(paperBox.value), Number(orientationBox.value),
                           tabsBox.checked ? 1 : 0);
    showSheet();
  }
  function chooseEdge() {
    if (isBusy()) return;
    const edge = Math.round(Number(edgeBox.value));
    if (Number.isFinite(edge)) module._NetChooseEdge(edge);
    showSheet();
  }

  // The next (1) or the previous (-1) of the figure's nets, at its default
  // edge; the fold folds the net shown.
  function step(by) {
    if (isBusy() || module._NetCount() < 2) return;
    module._NetStep(by);
    showSheet();
    followFold();
  }

  function open() {
    if (isOpen()) return;
    focusBeforeView = document.activeElement;
    view.hidden = false;
    document.body.classList.add('netopen');
    // The first time, the boxes as the browser may have kept them.
    if (!module._NetShown()) module._NetChoosePaper(Number(paperBox.value),
                                                    Number(orientationBox.value),
                                                    tabsBox.checked ? 1 : 0);
    follow();
    edgeBox.focus();
  }
  function close() {
    if (!isOpen()) return;
    stopPlay();
    view.hidden = true;
    view.removeAttribute('aria-busy');
    document.body.classList.remove('netopen');
    pageSize.textContent = '';
    shownFigure = '';
    if (focusBeforeView && focusBeforeView.isConnected) focusBeforeView.focus();
    focusBeforeView = null;
  }

  function save() {
    if (isBusy()) return;
    const svg = text(module._NetSvgDocument());
    const figureName = PageEnglish ? englishFigureName() : text(module._NetFigureName());
    const fileName = `${NetFilePrefix}${figureName}.svg`;
    download(new Blob([svg], { type: 'image/svg+xml' }), fileName);
  }

  for (const box of [paperBox, orientationBox, tabsBox]) box.addEventListener('change', choosePaper);
  edgeBox.addEventListener('change', chooseEdge);
  // Enter in the edge box takes the edge; the view's form is never sent.
  view.addEventListener('submit', (event) => {
    event.preventDefault();
    chooseEdge();
  });
  otherButton.addEventListener('click', () => step(1));
  document.getElementById('NetSave').addEventListener('click', save);
  document.getElementById('NetPrint').addEventListener('click', () => window.print());
  document.getElementById('NetClose').addEventListener('click', close);
  // Esc closes the view, Ctrl+S saves its sheet rather than the picture,
  // PgDown and PgUp step through the figure's nets, and Ctrl+E opens the
  // view, as the desktop's keys do; before the page's own keys see them.
  window.addEventListener('keydown', (event) => {
    const plainCtrl = (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey;
    const key = event.key.toLowerCase();
    let command = null;
    if (event.key === 'Escape' && isOpen()) command = close;
    else if (plainCtrl && key === 's' && isOpen()) command = save;
    else if (!event.ctrlKey && !event.metaKey && !event.altKey && isOpen() &&
             (event.key === 'PageDown' || event.key === 'PageUp'))
      command = () => step(event.key === 'PageDown' ? 1 : -1);
    else if (plainCtrl && key === 'e') command = open;
    if (!command) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    command();
  }, true);

  return { open, close, follow, isOpen };
}
