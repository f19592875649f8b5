// The page's script only forwards the elements' events to the module, which
// holds the view and every rule of the controls, and shows what it returns:
// the picture's pixels, the controls' values and the address's fragment.
'use strict';

window.vorlanePageReady = VorlaneModule().then((module) => {
  const canvas = document.getElementById('Image');
  const context = canvas.getContext('2d', { alpha: false });
  const solidRadios = document.querySelectorAll('input[name="solid"]');
  const optionRadios = document.querySelectorAll('input[name="option"]');
  const checks = document.querySelectorAll('#CheckListBoxDraw input');
  const barIdo = document.getElementById('TrackBarIdo');
  const barKdo = document.getElementById('TrackBarKdo');
  const menu = document.getElementById('ImageMenu');
  const figureBlock = document.getElementById('FigureBlock');
  const autoRotateItem = document.getElementById('ImageMenuAutoRotate');

  const withString = (name, text, returns = null) =>
    module.ccall(name, returns, ['string'], [text]);

  function showPicture() {
    const width = module._PictureWidth();
    const height = module._PictureHeight();
    const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, module._PicturePixels(),
                                         width * height * 4);
    context.putImageData(new ImageData(pixels, width, height), 0, 0);
  }

  function showControls() {
    solidRadios[module._ShownSolidItem()].checked = true;
    optionRadios[module._ShownOptionItem()].checked = true;
    checks[0].checked = module._ShownBodyEdges() !== 0;
    checks[1].checked = module._ShownPaintCommon() !== 0;
    barIdo.value = module._ShownLatitude();
    barKdo.value = module._ShownLongitude();
    // As text, never as markup.
    figureBlock.textContent = module.UTF8ToString(module._ShownFigureFacts());
  }

  function fragment() {
    return '#' + module.UTF8ToString(module._PageFragment());
  }

  // The address follows the view at most every AddressInterval ms, and
  // always after the last change: the browser takes only so many address
  // changes in a while, and each costs more than a picture.
  const AddressInterval = 100;
  let addressTimer = 0;
  let addressWritten = -Infinity;
  function writeAddress() {
    addressTimer = 0;
    addressWritten = performance.now();
    if (location.hash !== fragment()) history.replaceState(null, '', fragment());
  }
  function followAddress() {
    if (addressTimer) return;
    const wait = addressWritten + AddressInterval - performance.now();
    if (wait <= 0) writeAddress();
    else addressTimer = setTimeout(writeAddress, wait);
  }

  // After every event: the picture, the controls and the address follow the view.
  function show() {
    showPicture();
    showControls();
    followAddress();
  }

  function forward(call) {
    return (event) => {
      call(event);
      show();
    };
  }

  // The canvas's size in the page is the surface's; its bitmap has the
  // screen's pixels, each shown as one of the screen's.
  module.ccall('PageOpen', null, ['number', 'number', 'number', 'string'],
               [canvas.width, canvas.height, window.devicePixelRatio, location.hash]);
  canvas.width = module._PictureWidth();
  canvas.height = module._PictureHeight();
  show();

  window.addEventListener('hashchange', () => {
    if (location.hash === fragment()) return;
    withString('PageChooseFragment', location.hash);
    show();
  });

  solidRadios.forEach((radio) => radio.addEventListener(
      'change', forward(() => module._RadioGroupNClick(Number(radio.value)))));
  optionRadios.forEach((radio) => radio.addEventListener(
      'change', forward(() => module._RadioGroupOptionClick(Number(radio.value)))));
  checks.forEach((check) => check.addEventListener(
      'change',
      forward(() => module._CheckListBoxDrawClick(Number(check.value), check.checked ? 1 : 0))));
  barIdo.addEventListener('input', forward(() => module._TrackBarIdoChange(Number(barIdo.value))));
  barKdo.addEventListener('input', forward(() => module._TrackBarKdoChange(Number(barKdo.value))));
  for (const [bar, name] of [[barIdo, 'TrackBarIdoKeyDown'], [barKdo, 'TrackBarKdoKeyDown']]) {
    bar.addEventListener('keydown', (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      if (!withString(name, event.key, 'number')) return;
      event.preventDefault();
      show();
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
  document.getElementById('ButtonClose').addEventListener(
      'click', forward(() => module._ButtonCloseClick()));

  // Dragging the picture, with the mouse's left button or a finger; the
  // picture keeps the pointer until it is let go.
  function surfacePixel(event) {
    return [Math.floor(event.offsetX), Math.floor(event.offsetY)];
  }
  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    canvas.setPointerCapture(event.pointerId);
    module._ImageMouseDown(...surfacePixel(event));
  });
  canvas.addEventListener('pointermove', (event) => {
    if (!canvas.hasPointerCapture(event.pointerId)) return;
    module._ImageMouseMove(...surfacePixel(event));
    show();
  });
  for (const type of ['pointerup', 'pointercancel']) {
    canvas.addEventListener(type, (event) => {
      if (!canvas.hasPointerCapture(event.pointerId)) return;
      module._ImageMouseUp(...surfacePixel(event));
      canvas.releasePointerCapture(event.pointerId);
      show();
    });
  }

  // The figure turning by itself: about thirty steps a second, each the
  // longitude bar's, as if the user moved it; any action of the user's on
  // the bars or the picture stops it.
  const TurnStepsPerSecond = 30;
  let turnTimer = 0;
  function setAutoRotate(on) {
    clearInterval(turnTimer);
    turnTimer = on ? setInterval(forward(() => module._PageTurnStep()),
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
    menu.hidden = true;
    setAutoRotate(!turnTimer);
  });

  // The picture's menu: copy it, or save it as a PNG file, pixel for pixel.
  function hideMenu() {
    menu.hidden = true;
  }
  canvas.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    menu.style.left = `${event.pageX}px`;
    menu.style.top = `${event.pageY}px`;
    menu.hidden = false;
  });
  document.addEventListener('pointerdown', (event) => {
    if (!menu.contains(event.target)) hideMenu();
  });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') hideMenu();
  });
  const pictureBlob = () => new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  document.getElementById('ImageMenuCopy').addEventListener('click', async () => {
    hideMenu();
    const blob = await pictureBlob();
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]);
  });
  document.getElementById('ImageMenuSave').addEventListener('click', async () => {
    hideMenu();
    const link = document.createElement('a');
    link.href = URL.createObjectURL(await pictureBlob());
    link.download = '正多面体.png';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  });
  return module;
});
