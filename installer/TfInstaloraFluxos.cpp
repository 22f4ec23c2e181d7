// The flows of TfInstalora: the nickname setup, the save step, the upgrade, the end and the
// silent update.

#include "TfInstalora.h"

#include "Atualizacao.h"
#include "ArquivosSistema.h"
#include "BancoDados.h"
#include "Caminhos.h"
#include "CopiaBanco.h"
#include "LabelClicavel.h"
#include "ErroBD.h"
#include "Mensagens.h"
#include "Plataforma.h"
#include "Registro.h"
#include "Relogio.h"
#include "uFuncoes.h"

#include <QApplication>
#include <QEventLoop>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QThread>

namespace {

// A single space counts as empty too, so a field holding just " " fails the required-field checks
// below.
bool vazio(const QString &t) { return t.isEmpty() || t == QLatin1String(" "); }

// The main program's file in a folder: "PRONTANOTA.exe", or the executable "prontanota"
// where programs carry no extension.
QString programaPrincipal(const QString &pasta)
{
    // The ".exe" name is preferred, and when neither file exists the ".exe" path is still
    // returned.
    const QString exe = QDir(pasta).filePath(QStringLiteral("PRONTANOTA.exe"));
    if (QFileInfo::exists(exe)) return exe;
    const QString semExtensao = QDir(pasta).filePath(QStringLiteral("prontanota"));
    return QFileInfo::exists(semExtensao) ? semExtensao : exe;
}

// Settings hold Windows-style paths with backslashes, so every stored path goes through this
// before it touches the disk: it is converted by Caminhos::deWindows and then normalised.
QString local(const QString &caminho) { return QDir::cleanPath(Caminhos::deWindows(caminho)); }

// The embedded database of the installation whose settings are in use: after the nickname step,
// the named installation's, not the one of the folder this program runs in.
QString bancoEmbarcado(const QString &pathPrograma)
{
    // A blank or whitespace-only PathPrograma falls back to BancoDados::nomeEmbarcado(); otherwise
    // the result is Dados/BD.FDB under that folder, written with native separators.
    if (pathPrograma.trimmed().isEmpty()) return BancoDados::nomeEmbarcado();
    return QDir::toNativeSeparators(QDir(local(pathPrograma)).filePath(QStringLiteral("Dados/BD.FDB")));
}

} // namespace

// Creates a new installation from the nickname: its folders, its settings key and values, the
// copied database, program and reports, and a shortcut. It then goes straight on to the save step.
void TfInstalora::ButGravaApelidoClick()
{
    const QString apelido = EditApelido->text();
    if (vazio(apelido)) {
        informacao(QStringLiteral("É necessário informar um apelido !"));
        EditApelido->setFocus();
        return;
    }
    // The progress label is shown and the button disabled before the slow copies, so a second
    // click cannot start the setup twice. repaint draws them now, because the event loop does not
    // run again until this method returns.
    LabelConcluindo->setVisible(true);
    ButGravaApelido->setEnabled(false);
    repaint();

    // The key path, the folder and every stored path below all come from the same nickname. For
    // example, nickname "Loja" gives a key ending in "\\Loja" and a folder ending in "\\Loja".
    caminhoChave = QStringLiteral("Software\\Brelo\\") + apelido;
    const QString pastaWin = QStringLiteral("C:\\Brelo\\") + apelido;
    const QString pasta = local(pastaWin);
    // The empty entry creates the installation folder itself; mkpath also creates missing parents
    // and leaves existing folders as they are.
    for (const char *sub : {"", "Dados", "Relatorios", "BKP"}) QDir().mkpath(QDir(pasta).filePath(QLatin1String(sub)));
    Registro::escreveArquivoChave(pasta, caminhoChave);
    Registro::defineChave(caminhoChave);
    Registro::escreveTexto(QStringLiteral("Server"), QStringLiteral("S"));
    Registro::escreveTexto(QStringLiteral("NomeServidor"), QStringLiteral("127.0.0.1"));
    Registro::escreveTexto(QStringLiteral("IPServidor"), QStringLiteral("127.0.0.1"));
    Registro::escreveInteiro(QStringLiteral("CodUsuarioLogado"), 1);
    Registro::escreveTexto(QStringLiteral("NomeUsuarioLogado"), QString());
    Registro::escreveInteiro(QStringLiteral("CodEmpresaLogada"), 1);
    Registro::escreveTexto(QStringLiteral("NomeEmpresaLogada"), QString());
    // The program, backup and reports paths are stored in Windows form ending in a backslash;
    // local() converts them back whenever they are used.
    Registro::escreveTexto(QStringLiteral("PathPrograma"), pastaWin + QLatin1Char('\\'));
    Registro::escreveTexto(QStringLiteral("PathBancoDados"), pastaWin + QStringLiteral("\\Dados\\BD.FDB"));
    Registro::escreveTexto(QStringLiteral("PathBackup"), pastaWin + QStringLiteral("\\BKP\\"));
    Registro::escreveTexto(QStringLiteral("PathRelatorios"), pastaWin + QStringLiteral("\\Relatorios\\"));
    Registro::escreveTexto(QStringLiteral("MsgRodapeRelatorio"), QStringLiteral("Brelo"));
    Registro::escreveInteiro(QStringLiteral("Versao"), 20160419);
    // Reads the settings back, so that PathBancoDados, PathPrograma, PathRelatorios and Server
    // below hold the new installation's values.
    leRegistro();

    Plataforma &p = Plataforma::atual();
    const QString padrao = local(QStringLiteral("C:\\Brelo\\Prontanota"));
    // A database already in the new folder is never overwritten; the template from the default
    // installation folder is copied only when none exists.
    if (!QFileInfo::exists(local(PathBancoDados)))
        p.copiaArquivo(padrao + QStringLiteral("/Dados/BD.FDB"), local(PathPrograma) + QStringLiteral("/Dados/"),
                       Plataforma::SeExistir::NovoNome);
    // A program bundled with the package takes precedence over the one in the default folder. The
    // program and the reports file replace whatever is already at the target.
    const QString doPacote = Caminhos::programaDoPacote(QStringLiteral("prontanota"));
    p.copiaArquivo(doPacote.isEmpty() ? programaPrincipal(padrao) : doPacote, local(PathPrograma) + QLatin1Char('/'),
                   Plataforma::SeExistir::Substitui);
    p.copiaArquivo(padrao + QStringLiteral("/Relatorios/Relatorios.rav"), local(PathRelatorios) + QLatin1Char('/'),
                   Plataforma::SeExistir::Substitui);
    const QString atalho = QStringLiteral("Atalho ") + apelido;
    // The shortcut is named "Atalho " plus the nickname, cut at its last dot by completeBaseName.
    // For example, nickname "Loja.2" gives "Atalho Loja".
    p.criaAtalho(QFileInfo(atalho).completeBaseName(), programaPrincipal(local(PathPrograma)), local(PathPrograma), atalho);

    // Chooses the server or terminal setup from the Server value read back by leRegistro.
    if (Server == QLatin1String("S")) escolheServidor();
    else escolheTerminal();
    Paineis->setCurrentWidget(VisaoPrincipal);
    LabelSair->setVisible(true);
    // Runs the save step at once, so no second click is needed.
    ButGravarClick();
}

// Validates the chosen role, this computer as server or as a terminal of another server, and
// records the host to connect through. A server goes on to the local/network tab, while a terminal
// finishes at once. With neither role checked, nothing happens.
void TfInstalora::ButGravarClick()
{
    if (CheckServidor->isChecked()) {
        if (vazio(EditNome1->text())) {
            informacao(QStringLiteral("É necessário informar o Nome deste Computador !"));
            return;
        }
        if (vazio(EditIP1->text())) {
            informacao(QStringLiteral("É necessário informar o IP deste Computador !"));
            return;
        }
        // The value RemoveAcentos returns is not used; only TinhaAcento is read after the call.
        // acento is sticky: once it is set, it stays true for the rest of the run.
        RemoveAcentos(EditNome1->text());
        acento = acento || TinhaAcento;
        // A server whose name had an accent connects through the loopback address instead of its
        // name.
        hostConexao = acento ? QStringLiteral("127.0.0.1") : EditNome1->text();
    } else if (CheckTerminal->isChecked()) {
        if (vazio(EditNome2->text())) {
            informacao(QStringLiteral("É necessário informar o Nome do Servidor !"));
            return;
        }
        if (vazio(EditIP2->text())) {
            informacao(QStringLiteral("É necessário informar o IP do Servidor !"));
            return;
        }
        RemoveAcentos(EditNome2->text());
        acento = acento || TinhaAcento;
        // A terminal keeps the server name as typed even when acento is set; Finaliza then stores
        // the IP as the server name instead.
        hostConexao = EditNome2->text();
        const QString programa = local(PathPrograma);
        // Moves the terminal's local Dados folder aside as Dados01.
        Plataforma::atual().renomeia(programa + QStringLiteral("/Dados"), programa + QStringLiteral("/Dados01"));
    } else {
        return;
    }
    // The button stays disabled, so the save step cannot run twice.
    ButGravar->setText(QStringLiteral("Concluíndo...!"));
    ButGravar->setEnabled(false);
    if (CheckServidor->isChecked()) Paineis->setCurrentWidget(TabLocalRede);
    else Finaliza();
}

// Confirms the local/network tab: a mode must be chosen, then the database upgrade runs, and the
// installation finishes only when the upgrade reports no error.
void TfInstalora::BitBtn1Click()
{
    if (!RadioModoLocal->isChecked() && !RadioModoRede->isChecked()) {
        informacao(QStringLiteral("Marque uma das opções !"));
        return;
    }
    if (ConfiguracoesGerais()) Finaliza();
}

// Runs on the GUI thread through queued calls from the worker. The maximum is set on every call
// because only the upgrade knows the total.
void TfInstalora::progresso(int feito, int total)
{
    BarraProgresso->setMaximum(total);
    BarraProgresso->setValue(feito);
}

// Connects to the chosen database, backs it up, then runs Atualizacao on a worker thread. It
// returns false only when the upgrade reports an error. A failed connection is reported but still
// returns true, and a silent update on a terminal (Server not "S") returns true without
// connecting.
bool TfInstalora::ConfiguracoesGerais()
{
    banco_->desconecta();
    banco_->parametros = BancoDados::parametrosPadrao();
    const bool silencioso = ModoAtualizSilencioso == QLatin1String("S");
    if (silencioso) {
        if (Server != QLatin1String("S")) return true;
        // In silent mode the target comes from stored settings: the embedded file when
        // VersaoEmbarcada is set, otherwise the server in NomeServidor. Interactively it comes
        // from the radio choice and the host ButGravarClick set.
        banco_->nome = VersaoEmbarcada ? bancoEmbarcado(PathPrograma) : BancoDados::nomeServidor(NomeServidor, PathBancoDados);
    } else {
        banco_->nome = RadioModoRede->isChecked() ? BancoDados::nomeServidor(hostConexao, PathBancoDados)
                                                  : bancoEmbarcado(PathPrograma);
    }
    try {
        // This connection shows the database can be opened and gives CopiaSeguranca its file name;
        // it is closed again before the upgrade opens its own.
        banco_->conecta();
    } catch (const ErroBD &) {
        informacao(QStringLiteral("Não foi possível conectar ao banco de dados!"));
        return true;
    }
    CopiaSeguranca();
    BarraProgresso->setVisible(true);

    // The upgrade runs on a connection of its own in a worker thread (it takes tens of seconds
    // on a large database); the window is painted and the bar moves meanwhile.
    const QString nome = banco_->nome;
    // nome, dia and versao are locals captured by reference in the worker. That holds only because
    // emSegundoPlano waits for the thread to finish before this frame returns.
    const QDate dia = hoje();
    const int versao = Versao;
    // banco_ stays disconnected from here on, also after this method returns.
    banco_->desconecta();
    QString erro;
    emSegundoPlano([&] {
        BancoDados b;
        b.nome = nome;
        b.parametros = Atualizacao::parametrosAtualizacao();
        try {
            b.conecta();
            Atualizacao a(b);
            // A warning blocks the worker until the message box is closed, so the upgrade does not
            // go past a message the user has not seen. Progress calls are queued and do not wait.
            a.aviso = [this](const QString &t) {
                QMetaObject::invokeMethod(this, [t] { informacao(t); }, Qt::BlockingQueuedConnection);
            };
            a.progresso = [this](int feito, int total) {
                QMetaObject::invokeMethod(this, [this, feito, total] { progresso(feito, total); }, Qt::QueuedConnection);
            };
            a.executa(versao, dia);
        } catch (const ErroBD &e) {
            // What was committed before the error stays; the next try starts over.
            erro = e.mensagem();
        }
        // Runs after success and after an error alike. restauraEscritaForcada is called only while
        // the connection is still up, and errors on the way out are dropped so they do not replace
        // the upgrade's error in erro.
        try {
            if (b.conectado()) Atualizacao::restauraEscritaForcada(b);
            b.desconecta();
        } catch (const ErroBD &) {
        }
    });
    // erro is written only by the worker and read only after emSegundoPlano has joined it.
    if (!erro.isEmpty()) {
        mensagemErro(erro);
        return false;
    }
    return true;
}

// Runs trabalho on a new thread while a local event loop keeps the window painting and delivers
// the worker's queued and blocking calls. Without this loop, BlockingQueuedConnection calls would
// never be served. User input is excluded, so no button can be clicked meanwhile. wait makes sure
// the thread has fully ended before delete, and sendPostedEvents delivers progress calls queued
// after the loop quit.
void TfInstalora::emSegundoPlano(const std::function<void()> &trabalho)
{
    QThread *t = QThread::create(trabalho);
    QEventLoop espera;
    connect(t, &QThread::finished, &espera, &QEventLoop::quit);
    t->start();
    espera.exec(QEventLoop::ExcludeUserInputEvents);
    t->wait();
    delete t;
    QCoreApplication::sendPostedEvents(this);
}

// Backs up the database, the program and the reports file into the installation's BKP folder, each
// under a new numbered name when that name is taken.
void TfInstalora::CopiaSeguranca()
{
    Plataforma &p = Plataforma::atual();
    const QString bkp = local(PathPrograma) + QStringLiteral("/BKP/");
    // The database as the backup window copies it, through the engine on a connection of its
    // own: the file is in use (this tool's connection, the server), and its bytes copied as
    // they lie may not open. Earlier copies stay; a failed copy is not reported.
    const QString arquivo = banco_->arquivo().isEmpty() ? local(PathBancoDados) : banco_->arquivo();
    QString alvo = QDir(bkp).filePath(QFileInfo(arquivo).fileName());
    // An earlier backup under the same name gives a numbered name, e.g. BKP/BD.FDB taken gives
    // BKP/BD (2).FDB. When nomeLivre finds no free name it returns empty, and the database copy is
    // skipped.
    if (QDir().mkpath(bkp) && QFileInfo::exists(alvo)) alvo = Arquivos::nomeLivre(alvo);
    const QString nome = banco_->nome;
    const QStringList parametros = banco_->parametros;
    // banco_ is still connected here; the copy goes through a second connection on the worker,
    // with the same name and parameters.
    if (!alvo.isEmpty()) emSegundoPlano([&] {
        BancoDados b;
        b.nome = nome;
        b.parametros = parametros;
        try {
            b.conecta();
            CopiaBanco::gera(b, arquivo, alvo);
            b.desconecta();
        } catch (const ErroBD &) {
        }
    });
    // NovoNome keeps earlier backups of the program and the reports file and numbers the new ones.
    p.copiaArquivo(programaPrincipal(local(PathPrograma)), bkp, Plataforma::SeExistir::NovoNome);
    p.copiaArquivo(local(PathRelatorios) + QStringLiteral("/Relatorios.rav"), bkp, Plataforma::SeExistir::NovoNome);
}

// Any error while closing is dropped, so closing the connection never stops the main program from
// starting.
void TfInstalora::FechaTabelas()
{
    try {
        banco_->desconecta();
    } catch (const ErroBD &) {
    }
}

// Closes the database, waits a second, starts the main program (the packaged one when present)
// with the installation folder as working folder, then closes this window.
void TfInstalora::iniciaPrograma()
{
    FechaTabelas();
    Relogio::atual().espera(1000);
    const QString pasta = local(PathPrograma);
    const QString doPacote = Caminhos::programaDoPacote(QStringLiteral("prontanota"));
    Plataforma::atual().iniciaPrograma(doPacote.isEmpty() ? programaPrincipal(pasta) : doPacote, {}, pasta);
    fecha();
}

void TfInstalora::Finaliza()
{
    if (CheckServidor->isChecked()) {
        Registro::escreveTexto(QStringLiteral("Server"), QStringLiteral("S"));
        Registro::escreveTexto(QStringLiteral("NomeServidor"), QStringLiteral("127.0.0.1"));
        Registro::escreveTexto(QStringLiteral("IPServidor"), QStringLiteral("127.0.0.1"));
        // With neither radio checked, VersaoEmbarcada keeps its stored value.
        if (RadioModoLocal->isChecked()) Registro::escreveBooleano(QStringLiteral("VersaoEmbarcada"), true);
        else if (RadioModoRede->isChecked()) Registro::escreveBooleano(QStringLiteral("VersaoEmbarcada"), false);
    } else {
        Registro::escreveTexto(QStringLiteral("Server"), QStringLiteral("N"));
        Registro::escreveTexto(QStringLiteral("NomeServidor"), acento ? EditIP2->text() : EditNome2->text());
        Registro::escreveTexto(QStringLiteral("IPServidor"), EditIP2->text());
        Registro::escreveBooleano(QStringLiteral("VersaoEmbarcada"), false);
    }
    iniciaPrograma();
}

// Runs the unattended update: shows the loading panel, waits two seconds, runs the upgrade from
// stored settings, then clears the request, marks a recent install and starts the main program.
void TfInstalora::AtualizacaoSilenciosa()
{
    Paineis->setCurrentWidget(PainelCarregando);
    LabelCarregando->setText(QStringLiteral("Preparando... aguarde"));
    repaint();
    Relogio::atual().espera(2000);
    LabelCarregando->setText(QStringLiteral("Começando a atualizar"));
    // On an error the request stays, the main program is not started and the window waits
    // for SAIR; the next start tries again.
    if (!ConfiguracoesGerais()) return;
    // RecenteInstal is written as "S" only here, after a successful silent upgrade.
    Registro::escreveTexto(QStringLiteral("ModoAtualizSilencioso"), QString());
    Registro::escreveTexto(QStringLiteral("RecenteInstal"), QStringLiteral("S"));
    iniciaPrograma();
}
