// The page's script only forwards the elements' events to the module, which
// holds the view and every rule of the controls, and shows what it returns:
// the picture's pixels, the controls' values and the address's fragment. It
// also keeps what belongs to the browser: the canvas's size on the screen,
// the history of views, the toolbar, the picture's menu and its description.
'use strict';

// The figure each オプション item draws for each solid (面の数's items);
// in English when the address asks for it (english.js).
const JapaneseFigureNames = [
  ['正四面体', '正六面体', '正八面体', '正十二面体', '正二十面体'],
  ['正四面体', '正八面体', '正六面体', '正二十面体', '正十二面体'],
  ['正八面体', '立方八面体', '立方八面体', '二十・十二面体', '二十・十二面体'],
  ['切頂四面体', '切頂六面体', '切頂八面体', '切頂十二面体', '切頂二十面体'],
];
// A run of key steps on a bar is one change of the view once the keys have
// rested this long (ms); a drag is one when it ends.
const SettleDelay = 500;
// A pinch enlarges the figure up to this many times the fitted picture and
// shrinks it back to that picture, never below.
const MaxPinchFactor = 4;
// The name 画像を保存… gives the downloaded picture, and how long (ms) the
// link to the picture is kept for the download.
const FigureNames = PageEnglish ? EnglishWords.FigureNames : JapaneseFigureNames;
const SavedPictureName = PageEnglish ? EnglishWords.SavedPictureName : '正多面体.png';
const DownloadLinkLifetime = 60000;
// The printed picture, a square as wide as the narrower of A4 and Letter
// upright less the print style sheet's margins (10 mm each side), in CSS
// pixels (96 to the inch); it is drawn at two device pixels to each, 192 to
// the inch, and the print scales it to the paper.
const CssPixelsPerMm = 96 / 25.4;
const PrintSide = (210 - 2 * 10) * CssPixelsPerMm;
const PrintPixelsPerCssPixel = 2;

// A negative latitude raises the eye above the equator.
function latitudeText(latitude) {
  if (latitude < 0) return PageEnglish ? EnglishWords.above(-latitude) : `${-latitude}° 上`;
  if (latitude > 0) return PageEnglish ? EnglishWords.below(latitude) : `${latitude}° 下`;
  return '0°';
}

function longitudeText(longitude) {
  return `${longitude}°`;
}

// The smallest WebAssembly module: its magic number and version.
const EmptyWasmModule = Uint8Array.of(0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00);

function canRunModule() {
  if (typeof VorlaneModule !== 'function') return false;
  try {
    return new WebAssembly.Instance(new WebAssembly.Module(EmptyWasmModule)) !== null;
  } catch {
    return false;
  }
}

// In the picture's place, a line saying why there is no picture; the
// controls, which could do nothing, are switched off.
function showUnsupported() {
  document.getElementById('PictureMessage').hidden = false;
  document.getElementById('Image').hidden = true;
  for (const control of document.querySelectorAll('#FormMain input, #FormMain button'))
    control.disabled = true;
}

async function startPage() {
  if (!canRunModule()) {
    showUnsupported();
    return null;
  }
  let module;
  try {
    // A module that cannot be compiled (a browser without its vector
    // instructions) aborts rather than failing its promise.
    module = await new Promise((resolve, reject) => {
      VorlaneModule({ onAbort: reject }).then(resolve, reject);
    });
  } catch {
    showUnsupported();
    return null;
  }
  await openPage(module);
  return module;
}

window.vorlanePageReady = startPage();

function openPage(module) {
  const canvas = document.getElementById('Image');
  const context = canvas.getContext('2d', { alpha: false });
  const solidRadios = document.querySelectorAll('input[name="solid"]');
  const optionRadios = document.querySelectorAll('input[name="option"]');
  const checks = document.querySelectorAll('#CheckListBoxDraw input');
  const barIdo = document.getElementById('TrackBarIdo');
  const barKdo = document.getElementById('TrackBarKdo');
  const menu = document.getElementById('ImageMenu');
  const menuItems = [...menu.querySelectorAll('[role^="menuitem"]')];
  const undoButton = document.getElementById('ToolUndo');
  const fullscreenButton = document.getElementById('ToolFullscreen');
  const panelImage = document.getElementById('PanelImage');
  // The surface of the stored layout, in the page's pixels: the canvas's
  // own size as the document gives it.
  const StoredSurface = { width: canvas.width, height: canvas.height };
  // The zoom at which the stored picture fits a surface of width x height.
  const fittedZoom = (width, height) =>
    Math.min(width / StoredSurface.width, height / StoredSurface.height);
  const fragmentLimit = module._PageFragmentLimit();
  const figureBlock = document.getElementById('FigureBlock');
  const autoRotateItem = document.getElementById('ImageMenuAutoRotate');

  const withString = (name, text, returns = null) =>
    module.ccall(name, returns, ['string'], [text]);
  // An address's fragment as the module may take it: one too long to be a
  // view is a bad one, and the module never sees it.
  const usableFragment = (hash) => (hash.length <= fragmentLimit ? hash : '');

  // A picture of the module, width x height pixels at address. Drawing can
  // grow the module's memory, which detaches every earlier view of it: the
  // view is taken after the drawing call.
  function moduleImage(address, width, height) {
    const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, address, width * height * 4);
    return new ImageData(pixels, width, height);
  }
  // The module's picture into a canvas's context.
  function putPixels(target, address, width, height) {
    target.putImageData(moduleImage(address, width, height), 0, 0);
  }

  // Only the box the drawing changed is put on the canvas, the rest of it
  // showing the picture already; the whole picture after the canvas was
  // sized, which clears it.
  let canvasCleared = true;
  function showPicture() {
    const address = module._PicturePixels();
    const width = module._PictureWidth();
    const height = module._PictureHeight();
    const [left, top, changedWidth, changedHeight] =
        new Int32Array(module.HEAPU8.buffer, module._PictureChange(), 4);
    if (canvasCleared) {
      canvasCleared = false;
      putPixels(context, address, width, height);
      return;
    }
    if (changedWidth <= 0 || changedHeight <= 0) return;
    context.putImageData(moduleImage(address, width, height), 0, 0, left, top, changedWidth,
                         changedHeight);
  }

  function shownView() {
    return {
      solid: module._ShownSolidItem(),
      option: module._ShownOptionItem(),
      latitude: module._ShownLatitude(),
      longitude: module._ShownLongitude(),
    };
  }

  function showControls() {
    const view = shownView();
    solidRadios[view.solid].checked = true;
    optionRadios[view.option].checked = true;
    checks[0].checked = module._ShownBodyEdges() !== 0;
    checks[1].checked = module._ShownPaintCommon() !== 0;
    barIdo.value = view.latitude;
    barKdo.value = view.longitude;
    barIdo.setAttribute('aria-valuetext', latitudeText(view.latitude));
    barKdo.setAttribute('aria-valuetext', longitudeText(view.longitude));
    // As text, never as markup.
    figureBlock.textContent = module.UTF8ToString(module._ShownFigureFacts(PageEnglish ? 1 : 0));
  }

  // What the picture shows, in words: for the canvas's description, which a
  // screen reader reads when the view has settled, and under a print.
  function describe() {
    const view = shownView();
    const figure = FigureNames[view.option][view.solid];
    const latitude = latitudeText(view.latitude);
    const longitude = longitudeText(view.longitude);
    const text = PageEnglish ? EnglishWords.description(figure, latitude, longitude)
                             : `${figure}、緯度 ${latitude}、経度 ${longitude}`;
    for (const id of ['ImageDescription', 'PrintCaption']) {
      const element = document.getElementById(id);
      if (element.textContent !== text) element.textContent = text;
    }
  }

  function fragment() {
    return '#' + module.UTF8ToString(module._PageFragment());
  }

  // History: every settled change of the view is an entry of the browser's
  // history, so that Back and Forward step through the views seen, and
  // 元に戻す is Back. Each entry's state counts the entries before it.
  let step = 0;
  let settleTimer = 0;
  function showStep() {
    undoButton.disabled = step <= 0;
  }
  function settle() {
    clearTimeout(settleTimer);
    settleTimer = 0;
    describe();
    if (location.hash === fragment()) return;
    step += 1;
    history.pushState({ step }, '', fragment());
    showStep();
  }
  function settleSoon() {
    clearTimeout(settleTimer);
    settleTimer = setTimeout(settle, SettleDelay);
  }
  // After an address was entered or an entry of the history was returned to.
  function followAddress() {
    clearTimeout(settleTimer);
    settleTimer = 0;
    if (location.hash !== fragment()) {
      withString('PageChooseFragment', usableFragment(location.hash));
      show();
    }
    const state = history.state;
    if (state && Number.isInteger(state.step)) {
      step = state.step;
    } else {
      step += 1;
      history.replaceState({ step }, '', fragment());
    }
    showStep();
    describe();
  }

  // The net view (net-view.js) of the figure shown.
  const netView = createNetView(module, () => ({
    solid: module._ShownSolidItem(),
    option: module._ShownOptionItem(),
    paintCommon: module._ShownPaintCommon() !== 0,
  }), download, () => ({
    width: surfaceShown.width,
    height: surfaceShown.height,
    ratio: surfaceShown.ratio,
    zoom: baseZoom * pinchFactor,
    latitude: module._ShownLatitude(),
    longitude: module._ShownLongitude(),
  }));

  // After every event: the picture, the controls and the net follow the view.
  function show() {
    showPicture();
    showControls();
    netView.follow();
  }

  function forward(call, then = settle) {
    return (event) => {
      call(event);
      show();
      then();
    };
  }

  // The canvas's bitmap has the screen's pixels. At the stored layout the
  // surface is the stored one in the page's pixels, drawn at the device
  // pixel ratio, as the desktop's window; in any other layout it is the
  // canvas's box in device pixels, and the stored picture is fitted into
  // it, so the picture is drawn at the size it is shown, never scaled.
  let pinchFactor = 1;
  let baseZoom = 1;
  // A surface whose bitmap would pass the page's largest drawn smaller, by
  // the module's rule, the stored picture fitted into it; the browser
  // scales the canvas up to its box.
  function cappedSurface(surface) {
    const scale = module._PageSurfaceScale(surface.width * surface.ratio,
                                           surface.height * surface.ratio);
    if (scale >= 1) return surface;
    if (surface.stored)  // fewer bitmap pixels to a page's pixel
      return { ...surface, ratio: surface.ratio * scale, zoom: surface.zoom * scale };
    const width = Math.floor(surface.width * scale);
    const height = Math.floor(surface.height * scale);
    return { width, height, ratio: 1, zoom: fittedZoom(width, height) };
  }
  function surfaceOf(entry) {
    return cappedSurface(uncappedSurfaceOf(entry));
  }
  function uncappedSurfaceOf(entry) {
    const box = entry.contentBoxSize[0];
    const ratio = window.devicePixelRatio;
    if (box.inlineSize === StoredSurface.width && box.blockSize === StoredSurface.height)
      return { ...StoredSurface, ratio, zoom: ratio, stored: true };
    // The browser's own count of the device pixels where it gives one that
    // agrees with the ratio (an emulated screen's does not), else the box
    // times the ratio.
    const nearest = [Math.round(box.inlineSize * ratio), Math.round(box.blockSize * ratio)];
    const counted = entry.devicePixelContentBoxSize?.[0];
    const agrees = counted && Math.abs(counted.inlineSize - nearest[0]) <= 1 &&
                   Math.abs(counted.blockSize - nearest[1]) <= 1;
    const [width, height] = agrees ? [counted.inlineSize, counted.blockSize] : nearest;
    return { width, height, ratio: 1, zoom: fittedZoom(width, height) };
  }
  let opened = false;
  let surfaceShown = null;
  function fitSurface(surface) {
    if (surface.width < 1 || surface.height < 1) return;  // not shown (printing, hidden)
    const same = surfaceShown && ['width', 'height', 'ratio', 'zoom'].every(
        (key) => surfaceShown[key] === surface[key]);
    if (same) return;
    surfaceShown = surface;
    baseZoom = surface.zoom;
    const zoom = baseZoom * pinchFactor;
    if (opened) {
      module._PageResize(surface.width, surface.height, surface.ratio, zoom);
    } else {
      module.ccall('PageOpen', null, ['number', 'number', 'number', 'number', 'string'],
                   [surface.width, surface.height, surface.ratio, zoom,
                    usableFragment(location.hash)]);
      opened = true;
    }
    canvas.width = module._PictureWidth();
    canvas.height = module._PictureHeight();
    canvasCleared = true;
    show();
  }
  const firstPicture = new Promise((resolve) => {
    const observer = new ResizeObserver((entries) => {
      fitSurface(surfaceOf(entries[entries.length - 1]));
      if (opened) resolve();
    });
    try {
      observer.observe(canvas, { box: 'device-pixel-content-box' });
    } catch {
      observer.observe(canvas);
    }
  });

  const pageReady = firstPicture.then(() => {
    history.replaceState({ step: history.state?.step ?? 0 }, '', fragment());
    step = history.state.step;
    showStep();
    describe();
    window.addEventListener('popstate', followAddress);
    window.addEventListener('hashchange', followAddress);
  });

  solidRadios.forEach((radio) => radio.addEventListener(
      'change', forward(() => module._RadioGroupNClick(Number(radio.value)))));
  optionRadios.forEach((radio) => radio.addEventListener(
      'change', forward(() => module._RadioGroupOptionClick(Number(radio.value)))));
  checks.forEach((check) => check.addEventListener(
      'change',
      forward(() => module._CheckListBoxDrawClick(Number(check.value), check.checked ? 1 : 0))));
  // A bar's thumb dragged is one change when it is let go ('change').
  barIdo.addEventListener(
      'input', forward(() => module._TrackBarIdoChange(Number(barIdo.value)), () => {}));
  barKdo.addEventListener(
      'input', forward(() => module._TrackBarKdoChange(Number(barKdo.value)), () => {}));
  for (const bar of [barIdo, barKdo]) bar.addEventListener('change', settle);
  for (const [bar, name] of [[barIdo, 'TrackBarIdoKeyDown'], [barKdo, 'TrackBarKdoKeyDown']]) {
    bar.addEventListener('keydown', (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      if (!withString(name, event.key, 'number')) return;
      event.preventDefault();
      show();
      settleSoon();
    });
  }
  // The check list is one tab stop, as the window's list is: the current
  // item's box holds it, the arrows, Home and End move it between the items,
  // and Space checks or unchecks the item, as a box does anyway.
  const checkListStop = checks[0].tabIndex;
  function makeCurrentCheck(current) {
    checks.forEach((check, index) => {
      check.tabIndex = index === current ? checkListStop : -1;
    });
  }
  checks.forEach((check, index) => {
    check.addEventListener('focus', () => makeCurrentCheck(index));
    check.addEventListener('keydown', (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      const last = checks.length - 1;
      const target = { ArrowUp: index - 1, ArrowDown: index + 1, Home: 0, End: last,
                       PageUp: 0, PageDown: last }[event.key];
      if (target === undefined) return;
      event.preventDefault();
      checks[Math.max(0, Math.min(last, target))].focus();
    });
  });
  document.getElementById('ButtonClose').addEventListener('click', forward(() => {
    module._ButtonCloseClick();
    setPinch(1);
  }));

  // The picture under fingers and the mouse: one pointer (the left button
  // or a finger) drags the view round, two pinch the figure larger or
  // smaller; the picture keeps its pointers until they are let go.
  const pointers = new Map();
  let dragging = false;
  let pinchStart = null;
  function surfacePixel(event) {
    return [Math.floor(event.offsetX), Math.floor(event.offsetY)];
  }
  function fingerSpread() {
    const [a, b] = pointers.values();
    return Math.hypot(a.x - b.x, a.y - b.y);
  }
  function setPinch(factor) {
    pinchFactor = Math.max(1, Math.min(MaxPinchFactor, factor));
    module._PageZoom(baseZoom * pinchFactor);
  }
  function endDrag(event) {
    if (!dragging) return;
    dragging = false;
    module._ImageMouseUp(...surfacePixel(event));
    show();
    settle();
  }
  const pointerPlace = (event) => ({ x: event.clientX, y: event.clientY, event });
  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    canvas.setPointerCapture(event.pointerId);
    pointers.set(event.pointerId, pointerPlace(event));
    if (pointers.size === 1) {
      dragging = true;
      module._ImageMouseDown(...surfacePixel(event));
    } else if (pointers.size === 2) {
      // The drag ends where its own finger is: a second finger pinches.
      endDrag(pointers.values().next().value.event);
      pinchStart = { spread: fingerSpread(), factor: pinchFactor };
    }
  });
  canvas.addEventListener('pointermove', (event) => {
    if (!pointers.has(event.pointerId)) return;
    pointers.set(event.pointerId, pointerPlace(event));
    if (pinchStart && pointers.size >= 2) {
      if (pinchStart.spread > 0) setPinch(pinchStart.factor * fingerSpread() / pinchStart.spread);
      showPicture();
    } else if (dragging) {
      module._ImageMouseMove(...surfacePixel(event));
      show();
    }
  });
  for (const type of ['pointerup', 'pointercancel']) {
    canvas.addEventListener(type, (event) => {
      if (!pointers.delete(event.pointerId)) return;
      if (canvas.hasPointerCapture(event.pointerId)) canvas.releasePointerCapture(event.pointerId);
      endDrag(event);
      if (pointers.size < 2) pinchStart = null;
    });
  }

  // The figure turning by itself: about thirty steps a second, each the
  // longitude bar's, as if the user moved it; any action of the user's on
  // the bars or the picture stops it. The history takes the view where it
  // stops, not every step.
  const TurnStepsPerSecond = 30;
  let turnTimer = 0;
  function setAutoRotate(on) {
    clearInterval(turnTimer);
    turnTimer = on ? setInterval(forward(() => module._PageTurnStep(), settleSoon),
                                 1000 / TurnStepsPerSecond) : 0;
    autoRotateItem.setAttribute('aria-checked', on ? 'true' : 'false');
  }
  const stopAutoRotate = () => setAutoRotate(false);
  for (const bar of [barIdo, barKdo]) {
    for (const type of ['pointerdown', 'wheel']) bar.addEventListener(type, stopAutoRotate);
    bar.addEventListener('keydown', (event) => {
      if (!event.ctrlKey) stopAutoRotate();  // Ctrl+R itself toggles below
    });
  }
  canvas.addEventListener('pointerdown', (event) => {
    if (event.button === 0) stopAutoRotate();
  });
  document.addEventListener('keydown', (event) => {
    if (!event.ctrlKey || event.altKey || event.metaKey || event.key.toLowerCase() !== 'r') return;
    event.preventDefault();  // not the browser's reload
    setAutoRotate(!turnTimer);
  });
  autoRotateItem.addEventListener('click', () => {
    hideMenu(false);
    setAutoRotate(!turnTimer);
  });

  // The picture's commands, from the toolbar, the picture's menu and keys.
  const pictureBlob = () => new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  async function copyPicture() {
    const blob = await pictureBlob();
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]);
  }
  async function savePicture() {
    download(await pictureBlob(), SavedPictureName);
  }
  function printPicture() {
    describe();
    window.print();
  }
  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else panelImage.requestFullscreen();
  }
  // 全画面を終了, shown on the full screen only: the way back for a tablet,
  // which has no Esc key.
  document.getElementById('FullscreenExit').addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
  });
  const commands = [
    ['ToolUndo', () => history.back()],
    ['ToolCopy', copyPicture],
    ['ToolSave', savePicture],
    ['ToolPrint', printPicture],
    ['ToolFullscreen', toggleFullscreen],
    ['ImageMenuCopy', copyPicture],
    ['ImageMenuSave', savePicture],
    ['ImageMenuPrint', printPicture],
    ['ToolNet', netView.open],
    ['ImageMenuNet', netView.open],
  ];
  for (const [id, run] of commands) {
    document.getElementById(id).addEventListener('click', () => {
      hideMenu(false);
      run();
    });
  }
  fullscreenButton.hidden = !document.fullscreenEnabled;
  document.addEventListener('fullscreenchange', () => {
    fullscreenButton.setAttribute('aria-pressed', String(document.fullscreenElement !== null));
  });

  // The picture's menu: at the pointer for a right click; over the
  // picture's middle, with its first item focused, for the menu key or
  // Shift+F10 wherever the focus is. The arrows move between the items,
  // Enter or Space chooses one, Esc closes it and gives the focus back.
  let focusBeforeMenu = null;
  function showMenuAt(pageX, pageY) {
    menu.hidden = false;
    const right = window.scrollX + document.documentElement.clientWidth - menu.offsetWidth;
    const bottom = window.scrollY + document.documentElement.clientHeight - menu.offsetHeight;
    menu.style.left = `${Math.max(window.scrollX, Math.min(pageX, right))}px`;
    menu.style.top = `${Math.max(window.scrollY, Math.min(pageY, bottom))}px`;
  }
  function openMenuFromKeys() {
    const box = canvas.getBoundingClientRect();
    focusBeforeMenu = document.activeElement;
    showMenuAt(window.scrollX + box.x + box.width / 2, window.scrollY + box.y + box.height / 2);
    menuItems[0].focus();
  }
  function hideMenu(returnFocus) {
    if (menu.hidden) return;
    menu.hidden = true;
    if (returnFocus && focusBeforeMenu) focusBeforeMenu.focus();
    focusBeforeMenu = null;
  }
  canvas.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    if (!menu.hidden && menu.contains(document.activeElement)) return;  // opened by a key
    showMenuAt(event.pageX, event.pageY);
  });
  menu.addEventListener('contextmenu', (event) => event.preventDefault());
  document.addEventListener('pointerdown', (event) => {
    if (!menu.contains(event.target)) hideMenu(false);
  });
  menu.addEventListener('keydown', (event) => {
    const index = menuItems.indexOf(document.activeElement);
    const last = menuItems.length - 1;
    const target = { ArrowDown: index + 1, ArrowUp: index - 1, Home: 0, End: last }[event.key];
    if (target !== undefined) {
      event.preventDefault();
      menuItems[(target + menuItems.length) % menuItems.length].focus();
    } else if ((event.key === 'Enter' || event.key === ' ') && index >= 0) {
      event.preventDefault();
      const item = menuItems[index];
      hideMenu(true);
      item.click();
    } else if (event.key === 'Tab') {
      event.preventDefault();
      hideMenu(true);
    }
  });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') {
      // Esc closes the menu first, then leaves the full screen, as the
      // browser's own Esc does.
      if (!menu.hidden) hideMenu(true);
      else if (document.fullscreenElement) document.exitFullscreen();
    } else if (event.key === 'ContextMenu' || (event.shiftKey && event.key === 'F10')) {
      event.preventDefault();
      openMenuFromKeys();
    } else if ((event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey) {
      const command = { z: () => history.back(), s: savePicture }[event.key];
      if (!command) return;
      event.preventDefault();
      if (event.key !== 'z' || step > 0) command();
    }
  });

  registerOfflineCopy();
  return pageReady.then(() => preparePrinting(module, { putPixels, fragment, describe }));
}

// Printing: as a print starts, the view is drawn anew for the paper, with
// white where the screen has the picture's pale cyan, into the print's own
// canvas, which only a print shows, and the caption under it is the
// picture's description; as it ends, the picture's memory is given back.
// From the page's first picture on.
function preparePrinting(module, { putPixels, fragment, describe }) {
  const figure = document.getElementById('PrintFigure');
  const canvas = document.getElementById('PrintPicture');
  function drawForPrint() {
    describe();
    const wanted = PrintSide * PrintPixelsPerCssPixel;
    const side = Math.floor(wanted * Math.min(1, module._PageSurfaceScale(wanted, wanted)));
    // The zoom it was drawn at, for whoever checks the print.
    canvas.dataset.zoom = module.ccall('PrintDraw', 'number', ['number', 'number', 'string'],
                                       [side, side, fragment()]);
    canvas.width = module._PrintWidth();
    canvas.height = module._PrintHeight();
    putPixels(canvas.getContext('2d', { alpha: false }), module._PrintPixels(), canvas.width,
              canvas.height);
    figure.hidden = false;
  }
  function endPrint() {
    figure.hidden = true;
    canvas.width = 0;
    canvas.height = 0;
    module._PrintRelease();
  }
  window.addEventListener('beforeprint', drawForPrint);
  window.addEventListener('afterprint', endPrint);
}

// A file the page made, downloaded under the name.
function download(blob, fileName) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = fileName;
  link.click();
  // The browser reads the file after the click returns, in its own time: a
  // link revoked at once can leave the download empty.
  setTimeout(() => URL.revokeObjectURL(link.href), DownloadLinkLifetime);
}

// The page opens offline once it has been opened: a service worker keeps
// its files. A page opened from the disk has no service worker, and needs
// none.
function registerOfflineCopy() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  navigator.serviceWorker.register('service-worker.js').catch(() => {});
}
