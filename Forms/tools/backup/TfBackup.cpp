/*
 * Builds the backup and restore window: a tab control with one page for writing a copy into a
 * folder and one for choosing a copy to restore, plus a help button. The constructor builds both
 * pages first, then fills their labels from dados(). preparaPagina shows only the page the caller
 * asks for. The click handlers here check the chosen paths and keep the dialog results in
 * arquivoDialogoBkp_ and pastaArquivoBkp_, which the backup and restore sequences read. While
 * ocupado_ is set, the window refuses to close.
 */
#include "TfBackup.h"

#include "Caminhos.h"
#include "Dados.h"
#include "Enderecos.h"
#include "Mensagens.h"
#include "Plataforma.h"
#include "Query.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Passed to the platform's file dialogs as the filter for both saving and opening a copy.
const QString FiltroFdb = QStringLiteral("Cópia do Banco de Dados(*.fdb)|*.fdb");
const QString MsgPastaBanco = QStringLiteral("O local do Backup não pode ser\ra pasta do banco de dados.");
const QString MsgArquivoAtual = QStringLiteral("Este é o arquivo atual do Banco de Dados.\rNão é um backup!\r"
                                               "Você deve escolher o arquivo do seu backup\rno local onde você o salvou!");
const QString MsgExtensao = QStringLiteral("A extensão do arquivo deve ser \"FDB\"!");

// Sets the object name and returns the same pointer with its own type, so a widget can be created,
// named and stored in one expression.
template <class W> W *nomeado(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// Labels built here wrap long text instead of widening the window.
QLabel *texto(const QString &t, QWidget *pai)
{
    auto *l = new QLabel(t, pai);
    l->setWordWrap(true);
    return l;
}

} // namespace

TfBackup::TfBackup(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("fBackup"));
    setWindowTitle(QStringLiteral(" Backup e Restauração"));
    auto *layout = new QVBoxLayout(this);
    PageControl1 = nomeado(new QTabWidget(this), "PageControl1");
    TabBackup = montaPaginaBackup();
    TabRestaurar = montaPaginaRestauracao();
    PageControl1->addTab(TabBackup, QStringLiteral(" Backup (cópia de segurança) "));
    PageControl1->addTab(TabRestaurar, QStringLiteral(" Restaurar Backup (voltar dados) "));
    layout->addWidget(PageControl1);
    ButAjuda = nomeado(new QPushButton(QStringLiteral("Ajuda"), this), "ButAjuda");
    layout->addWidget(ButAjuda, 0, Qt::AlignRight);
    connect(ButAjuda, &QPushButton::clicked, this, &TfBackup::ButAjudaClick);

    Dados &d = dados();
    const QString banco = QStringLiteral(" Seu banco de dados é o arquivo  ") + d.PathBancoDados;
    LabelBanco->setText(banco);
    LabelBanco2->setText(banco);
    EditDestino->setText(d.PathBackup);
    QDate ultimo;
    // With no open or no nonempty settings query the date stays invalid, and the label shows
    // "Último backup: " with nothing after it.
    if (d.QryConfigs.ativa() && !d.QryConfigs.isEmpty())
        ultimo = d.QryConfigs[QStringLiteral("CF_BACKUP")].asDate();
    LabelUltimoBackup->setText(QStringLiteral("Último backup: ") + (ultimo.isValid() ? ultimo.toString(QStringLiteral("dd/MM/yyyy")) : QString()));
    // Both path edits pass their key presses through eventFilter, which drops the apostrophe.
    for (QLineEdit *e : {EditDestino, EditArquivoBkp}) e->installEventFilter(this);
    resize(640, 460);
}

QWidget *TfBackup::montaPaginaBackup()
{
    auto *p = nomeado(new QWidget(this), "TabBackup");
    auto *g = new QGridLayout(p);
    LabelBanco = nomeado(texto({}, p), "LabelBanco");
    EditDestino = nomeado(new QLineEdit(p), "EditDestino");
    ButEscolheLocalBkp = nomeado(new QPushButton(QStringLiteral(" Escolher Local Bkp"), p), "ButEscolheLocalBkp");
    ButGeraBackup = nomeado(new QPushButton(QStringLiteral("EFETUAR BACKUP"), p), "ButGeraBackup");
    LabelStatus = nomeado(texto(QStringLiteral("Aguardando Backup"), p), "LabelStatus");
    ListaProgresso = nomeado(new QListWidget(p), "ListaProgresso");
    LabelUltimoBackup = nomeado(texto(QStringLiteral("Último backup:"), p), "LabelUltimoBackup");
    g->addWidget(LabelBanco, 0, 0, 1, 2);
    g->addWidget(texto(QStringLiteral("Recomendamos fazer backup em dispositivo externo (PenDrive, HD Externo) diariamente!"), p), 1, 0, 1, 2);
    g->addWidget(texto(QStringLiteral("Clique Escolher para definir o local onde será salvo o Backup"), p), 2, 0, 1, 2);
    g->addWidget(EditDestino, 3, 0);
    g->addWidget(ButEscolheLocalBkp, 3, 1);
    g->addWidget(texto(QStringLiteral("Clique em EFETUAR BACKUP e aguarde"), p), 4, 0);
    g->addWidget(ButGeraBackup, 4, 1);
    g->addWidget(LabelStatus, 5, 0, 1, 2);
    g->addWidget(ListaProgresso, 6, 0, 1, 2);
    g->addWidget(LabelUltimoBackup, 7, 0, 1, 2);
    connect(ButEscolheLocalBkp, &QPushButton::clicked, this, &TfBackup::ButEscolheLocalBkpClick);
    connect(ButGeraBackup, &QPushButton::clicked, this, &TfBackup::ButGeraBackupClick);
    return p;
}

QWidget *TfBackup::montaPaginaRestauracao()
{
    auto *p = nomeado(new QWidget(this), "TabRestaurar");
    auto *g = new QGridLayout(p);
    LabelBanco2 = nomeado(texto({}, p), "LabelBanco2");
    EditArquivoBkp = nomeado(new QLineEdit(p), "EditArquivoBkp");
    ButLocal = nomeado(new QPushButton(QStringLiteral("Procurar Arquivo Bkp"), p), "ButLocal");
    ButRestaura = nomeado(new QPushButton(QStringLiteral("RESTAURAR BACKUP"), p), "ButRestaura");
    LabelStatusRest = nomeado(texto(QStringLiteral("Aguardando Restauração"), p), "LabelStatusRest");
    ListaProgressoRest = nomeado(new QListWidget(p), "ListaProgressoRest");
    g->addWidget(LabelBanco2, 0, 0, 1, 2);
    g->addWidget(texto(QStringLiteral("ATENÇÃO: os dados voltarão exatamente como estavam na data do backup. "
                                      "Informações lançadas depois deste backup serão perdidas."), p), 1, 0, 1, 2);
    g->addWidget(texto(QStringLiteral("O arquivo de backup normalmente se chama BD.FDB"), p), 2, 0, 1, 2);
    g->addWidget(EditArquivoBkp, 3, 0);
    g->addWidget(ButLocal, 3, 1);
    g->addWidget(ButRestaura, 4, 1);
    g->addWidget(LabelStatusRest, 5, 0, 1, 2);
    g->addWidget(ListaProgressoRest, 6, 0, 1, 2);
    connect(ButLocal, &QPushButton::clicked, this, &TfBackup::ButLocalClick);
    connect(ButRestaura, &QPushButton::clicked, this, &TfBackup::ButRestauraClick);
    return p;
}

// Only one page is visible at a time: index 0 for backup, 1 for restore. modoFechamento_ later
// decides whether the backup ends with the exiting-program status.
void TfBackup::preparaPagina(PaginaBackup pagina, bool modoFechamento)
{
    modoFechamento_ = modoFechamento;
    const bool backup = pagina == PaginaBackup::Backup;
    PageControl1->setTabVisible(0, backup);
    PageControl1->setTabVisible(1, !backup);
    PageControl1->setCurrentIndex(backup ? 0 : 1);
}

QString TfBackup::arquivoBanco() const { return QDir::cleanPath(Caminhos::deWindows(dados().PathBancoDados)); }

// Blank text is never the database file. Otherwise both paths are converted the same way and
// compared with case ignored.
bool TfBackup::ehArquivoBanco(const QString &caminho) const
{
    if (caminho.trimmed().isEmpty()) return false;
    return QDir::cleanPath(Caminhos::deWindows(caminho)).toUpper() == arquivoBanco().toUpper();
}

QString TfBackup::perguntaDoDisco(const QString &destino, const QString &banco)
{
    const QString externa = QStringLiteral("Faça o backup preferencialmente numa unidade externa\r(Pen Drive, HD Externo)\r");
#ifdef Q_OS_WIN
    Q_UNUSED(banco);
    // The test looks only at whether the destination text starts with the character 'C'.
    return destino.startsWith(QLatin1Char('C')) ? externa + QStringLiteral("Quer mesmo fazer em C: ?") : QString();
#else
    // An external drive is mounted as a file system of its own.
    const auto existente = [](QString pasta) {
        pasta = QDir::cleanPath(pasta);
        while (!pasta.isEmpty() && pasta != QLatin1String("/") && !QFileInfo::exists(pasta)) pasta = QFileInfo(pasta).path();
        return pasta;
    };
    const QStorageInfo doDestino(existente(Caminhos::deWindows(destino)));
    const QStorageInfo doBanco(existente(QFileInfo(banco).path()));
    // When either file system cannot be determined, no question is asked.
    if (!doDestino.isValid() || !doBanco.isValid() || doDestino.device() != doBanco.device()) return {};
    return externa + QStringLiteral("Quer mesmo fazer no mesmo disco do banco de dados ?");
#endif
}

// The dialog opens at BD.FDB inside the current destination folder. The file it returns is kept,
// since confirmaSubstituicao skips asking again for that same file. Only its folder, with a
// trailing separator, goes into the edit.
void TfBackup::ButEscolheLocalBkpClick()
{
    const QString proposto = Caminhos::comSeparador(Caminhos::deWindows(EditDestino->text())) + QStringLiteral("BD.FDB");
    arquivoDialogoBkp_ = Plataforma::atual().escolheArquivoSalvar(QStringLiteral("Escolher Local Bkp"), proposto, FiltroFdb,
                                                                 QStringLiteral("FDB"));
    if (!arquivoDialogoBkp_.isEmpty())
        EditDestino->setText(Caminhos::comSeparador(QDir::toNativeSeparators(QFileInfo(arquivoDialogoBkp_).path())));
    // A cancelled dialog leaves arquivoDialogoBkp_ empty, which never matches the database file.
    if (ehArquivoBanco(arquivoDialogoBkp_)) {
        avisoOk(MsgPastaBanco);
        EditDestino->clear();
        EditDestino->setFocus();
    }
}

// The search starts at BD.FDB in the backup destination folder, where a copy is normally written.
// The chosen file's folder is kept for ButRestauraClick.
void TfBackup::ButLocalClick()
{
    const QString pasta = Caminhos::comSeparador(Caminhos::deWindows(EditDestino->text())) + QStringLiteral("BD.FDB");
    const QString arquivo = Plataforma::atual().escolheArquivoAbrir(QStringLiteral("Procurar Arquivo Bkp"), pasta, FiltroFdb);
    if (!arquivo.isEmpty()) {
        EditArquivoBkp->setText(QDir::toNativeSeparators(arquivo));
        pastaArquivoBkp_ = QFileInfo(arquivo).path();
    }
    // The edit text is checked even when the dialog was cancelled, so text typed earlier is also
    // refused when it names the database file or lacks the extension.
    if (ehArquivoBanco(EditArquivoBkp->text())) {
        avisoOk(MsgArquivoAtual);
        EditArquivoBkp->clear();
    } else if (!EditArquivoBkp->text().isEmpty() && !EditArquivoBkp->text().right(3).toUpper().endsWith(QStringLiteral("FDB"))) {
        avisoOk(MsgExtensao);
        EditArquivoBkp->clear();
    }
}

void TfBackup::ButAjudaClick()
{
    avisoOk(QStringLiteral("Acessando a página de Suporte da Brelo.\rVocê deve estar conectado à Intermet."));
    Plataforma::atual().abreEndereco(Enderecos::Suporte + QStringLiteral("backup/"));
}

// The item is appended by being built with the list as its parent. Error lines are red, and the
// list scrolls so the newest line is visible.
void TfBackup::progresso(QListWidget *lista, const QString &t, bool erro)
{
    auto *item = new QListWidgetItem(t, lista);
    if (erro) item->setForeground(Qt::red);
    lista->scrollToBottom();
}

// The tab bar is disabled together with the buttons, so the other page cannot be reached while an
// operation runs.
void TfBackup::habilita(bool sim)
{
    for (QWidget *w : {static_cast<QWidget *>(ButGeraBackup), static_cast<QWidget *>(ButEscolheLocalBkp),
                       static_cast<QWidget *>(ButRestaura), static_cast<QWidget *>(ButLocal),
                       static_cast<QWidget *>(PageControl1->tabBar()), static_cast<QWidget *>(ButAjuda)})
        w->setEnabled(sim);
}

// Only a warning: the operation that calls this goes on afterwards.
void TfBackup::avisaMaster()
{
    if (dados().loginMaster())
        informacao(QStringLiteral("Usuário exclusivo para manutenção e suporte!"), QStringLiteral("Faça login com outro usuário!"));
}

bool TfBackup::eventFilter(QObject *o, QEvent *e)
{
    // Returning true swallows the key, so the apostrophe never reaches the edit.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->text() == QStringLiteral("'")) return true;
    return QWidget::eventFilter(o, e);
}

void TfBackup::keyPressEvent(QKeyEvent *e)
{
    // F1 does the same as the help button.
    if (e->key() == Qt::Key_F1) {
        ButAjudaClick();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TfBackup::closeEvent(QCloseEvent *e)
{
    // Not while a backup or a restore runs.
    if (ocupado_) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}
